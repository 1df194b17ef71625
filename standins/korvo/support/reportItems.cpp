#include "standins/korvo/framework.h"

#include <korvo/reportItems.h>

using namespace nStandIn::korvo;
using namespace nVDORB100;

namespace {

/// The class of the stand-in's own objects, which copy themselves without the broker.
constexpr tClass kOwnClass(nullptr);

/// Hands out a new copy, unless making it has failed.
template <class Object>
tObject* checked(Object* copy, tStatus2& status)
{
    if (!expect(copy != nullptr, kErrorMemoryFull, status)) {
        delete copy;
        return nullptr;
    }
    return copy;
}

/// The item in which the stand-in reports a name.
class tNameReportable final : public iVariantReportable {
public:
    explicit tNameReportable(std::u16string_view name) : _name(name) {}

    void* ___CPPKRLDynamicCast(tClassID id) override { return castAmong<iVariantReportable>(this, id); }
    const tClass* getClass(tStatus2& /*status*/) const override { return &kOwnClass; }
    tObject* clone(tStatus2& status) const override { return checked(new tNameReportable(_name), status); }
    bool equals(const iVariantReportable& other, tStatus2& /*status*/) const override { return &other == this; }
    void toText(iReportableTranslator& /*translator*/, tWideString& text, tStatus2& /*status*/) const override
    {
        text.append(_name);
    }

private:
    std::u16string _name;
};

} // namespace

void nStandIn::korvo::reportName(tStatus2& status, int32_t code, std::u16string_view name, std::source_location where)
{
    constexpr int32_t kNameKey = 177;

    tStatus2 dropped;
    tStatus2Description description(dropped);
    description.addReportItem(kNameKey, tNameReportable(name), dropped);
    report(status, code, &description, where);
}

namespace nVDMDBG100 {

tAttributeReportable::tAttributeReportable(uint32_t attributeID, std::span<const int32_t> values, tStatus2& status)
    : _attributeID(attributeID)
{
    expect(_values.assign(values), kErrorMemoryFull, status);
}

void* tAttributeReportable::___CPPKRLDynamicCast(tClassID id)
{
    return castAmong<tAttributeReportable, iVariantReportable>(this, id);
}

const tClass* tAttributeReportable::getClass(tStatus2& /*status*/) const
{
    return &kOwnClass;
}

tObject* tAttributeReportable::clone(tStatus2& status) const
{
    return checked(new tAttributeReportable(_attributeID, _values, status), status);
}

void tAttributeReportable::toText(iReportableTranslator& /*translator*/, tWideString& text, tStatus2& /*status*/) const
{
    char id[16];
    std::snprintf(id, sizeof id, "0x%04X", _attributeID);
    text.append(nStandIn::toUtf16(_values.empty() ? id : nStandIn::describe(_values) + " of " + id));
}

bool tAttributeReportable::equals(const iVariantReportable& other, tStatus2& /*status*/) const
{
    const auto* twin = classCast<const tAttributeReportable>(&other);
    return twin && twin->_attributeID == _attributeID && std::ranges::equal(twin->_values, _values);
}

tStatus2Description::tStatus2Description(tStatus2& /*status*/) {}

tStatus2Description::~tStatus2Description()
{
    for (const tEntry& entry : _entries) {
        delete entry.item;
    }
}

void* tStatus2Description::___CPPKRLDynamicCast(tClassID id)
{
    return castAmong<tStatus2Description, iStatusDescription>(this, id);
}

const tClass* tStatus2Description::getClass(tStatus2& /*status*/) const
{
    return &kOwnClass;
}

tObject* tStatus2Description::clone(tStatus2& status) const
{
    auto* copy = new tStatus2Description(status);
    for (size_t i = 0; copy && i < _entries.size(); ++i) {
        copy->addReportItem(_entries[i].key, *_entries[i].item, status);
    }
    return checked(copy, status);
}

void tStatus2Description::addReportItem(int32_t key, const iVariantReportable& item, tStatus2& status)
{
    if (status.isFatal() || !expect(_entries.reserve(_entries.size() + 1), kErrorMemoryFull, status)) {
        return;
    }
    if (auto* copy = classCast<iVariantReportable>(item.clone(status))) {
        _entries.push_back({key, copy});
    }
}

bool tStatus2Description::findMatchingUsageType(int32_t key, size_t& index, tStatus2& /*status*/,
                                                size_t firstIndex) const
{
    for (index = firstIndex; index < _entries.size(); ++index) {
        if (_entries[index].key == key) {
            return true;
        }
    }
    return false;
}

} // namespace nVDMDBG100
