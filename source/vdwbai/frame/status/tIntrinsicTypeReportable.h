#pragma once

#include <korvo/reportItems.h>

namespace nVDMDBG100 {

/// A report item of plain values. T is uint32_t, int32_t, int64_t, double or tWideString.
template <class T>
class tIntrinsicTypeReportable final : public iVariantReportable {
public:
    /// Stays without a value when `status` holds an error.
    tIntrinsicTypeReportable(const T& value, tStatus2& status);

    void toText(iReportableTranslator& translator, tWideString& text, tStatus2& status) const override;
    bool equals(const iVariantReportable& other, tStatus2& status) const override;

    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override;
    const nVDORB100::tClass* getClass(tStatus2& status) const override;
    tObject* clone(tStatus2& status) const override;

private:
    tIntrinsicTypeReportable() = default;

    tVector<T> _values;
};

} // namespace nVDMDBG100
