// Status descriptions and the report items that they carry for the error reporter.
#pragma once

#include <korvo/broker.h>

namespace nVDMDBG100 {

/// Turns the values of a report item into text.
class iReportableTranslator {
public:
    virtual void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) = 0;
    virtual std::u16string_view getOpeningText() = 0;
    virtual void prepare(tWideString& text, tStatus2& status) = 0;
    virtual std::u16string_view getSeparator() = 0;
    virtual tWideString format(uint32_t value) = 0;
    virtual tWideString format(int32_t value) = 0;
    virtual tWideString format(double value) = 0;
    virtual tWideString format(const tWideString& value) = 0;

protected:
    ~iReportableTranslator() = default;
};

/// An extension that a translator may offer.
class iReportableTranslatorForI64 {
public:
    virtual tWideString formatI64(int64_t value) = 0;

protected:
    ~iReportableTranslatorForI64() = default;
};

/// An extension that a translator may offer.
class iReportableTranslatorForEmptyContainers {
public:
    virtual std::u16string_view getEmptyText() = 0;

protected:
    ~iReportableTranslatorForEmptyContainers() = default;
};

/// A report item: a list of values of one type.
class iVariantReportable : public virtual nVDORB100::iCloneableExternalizable {
public:
    /// Appends the values to `text`.
    virtual void toText(iReportableTranslator& translator, tWideString& text, tStatus2& status) const = 0;
    virtual bool equals(const iVariantReportable& other, tStatus2& status) const = 0;
};

/// The base of the items that the status library implements itself.
class tAttributeReportable : public iVariantReportable {
public:
    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override;
    const nVDORB100::tClass* getClass(tStatus2& status) const override;
    tObject* clone(tStatus2& status) const override;
    void toText(iReportableTranslator& translator, tWideString& text, tStatus2& status) const override;
    bool equals(const iVariantReportable& other, tStatus2& status) const override;

protected:
    tAttributeReportable(uint32_t attributeID, std::span<const int32_t> values, tStatus2& status);

private:
    uint32_t _attributeID;
    tVector<int32_t> _values;
};

/// An attribute ID.
class tPropertyIDReportable : public tAttributeReportable {
public:
    tPropertyIDReportable(uint32_t attributeID, tStatus2& status) : tAttributeReportable(attributeID, {}, status) {}
};

/// Values of an enumerated attribute.
class tEnumPropertyReportable : public tAttributeReportable {
public:
    tEnumPropertyReportable(uint32_t attributeID, std::span<const int32_t> values, tStatus2& status)
        : tAttributeReportable(attributeID, values, status)
    {}
};

class iStatusDescription : public virtual nVDORB100::iCloneableExternalizable {};

/// Report items under numbered keys, which are also called usage types.
class tStatus2Description : public iStatusDescription {
public:
    struct tEntry {
        int32_t key;
        iVariantReportable* item;
    };

    explicit tStatus2Description(tStatus2& status);
    tStatus2Description(const tStatus2Description&) = delete;
    tStatus2Description& operator=(const tStatus2Description&) = delete;
    ~tStatus2Description() override;

    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override;
    const nVDORB100::tClass* getClass(tStatus2& status) const override;
    tObject* clone(tStatus2& status) const override;

    /// Keeps a copy of `item`.
    void addReportItem(int32_t key, const iVariantReportable& item, tStatus2& status);
    bool findMatchingUsageType(int32_t key, size_t& index, tStatus2& status, size_t firstIndex) const;
    std::span<const tEntry> getEntries() const { return _entries; }

private:
    tVector<tEntry> _entries;
};

} // namespace nVDMDBG100

namespace nVDMSTS100 {

/// The older kind of description, which some of the framework still attaches.
class tGenericStatusDescription : public nVDMDBG100::iStatusDescription {
public:
    struct tUsageAndDataType {
        uint32_t usageType;
        uint32_t dataType;
    };

    virtual const tVector<tUsageAndDataType>& getUsageAndDataTypeVector() const = 0;
    virtual void set(uint32_t usageType, const tWideString& text) = 0;
};

} // namespace nVDMSTS100
