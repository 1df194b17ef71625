#include "frame/status/tIntrinsicTypeReportable.h"

#include "frame/status/brokerObjects.h"

namespace nVDMDBG100 {

using namespace nVDORB100;
using nVDWBAI100::checkAllocation;

namespace {

template <class T>
tWideString formatValue(iReportableTranslator& translator, const T& value)
{
    return translator.format(value);
}

tWideString formatValue(iReportableTranslator& translator, int64_t value)
{
    auto* extension = classCast<iReportableTranslatorForI64>(&translator);
    return extension ? extension->formatI64(value) : translator.format(static_cast<uint32_t>(value));
}

template <class T>
bool sameValue(const T& first, const T& second)
{
    return first == second;
}

bool sameValue(const tWideString& first, const tWideString& second)
{
    return first.view() == second.view();
}

} // namespace

template <class T>
tIntrinsicTypeReportable<T>::tIntrinsicTypeReportable(const T& value, tStatus2& status)
{
    if (status.isNotFatal()) {
        _values.push_back(value);
        checkAllocation(_values, status);
    }
}

template <class T>
void tIntrinsicTypeReportable<T>::toText(iReportableTranslator& translator, tWideString& text, tStatus2& status) const
{
    if (status.isFatal()) {
        return;
    }
    text.append(translator.getOpeningText());
    translator.prepare(text, status);

    for (const T& value : _values) {
        if (&value != _values.begin()) {
            text.append(translator.getSeparator());
        }
        const tWideString formatted = formatValue(translator, value);
        checkAllocation(formatted, status);
        text.append(formatted);
    }
    if (_values.empty()) {
        if (auto* extension = classCast<iReportableTranslatorForEmptyContainers>(&translator)) {
            text.append(extension->getEmptyText());
        }
    }
    checkAllocation(text, status);
}

template <class T>
bool tIntrinsicTypeReportable<T>::equals(const iVariantReportable& other, tStatus2& status) const
{
    const auto* twin = classCast<const tIntrinsicTypeReportable>(&other);
    if (!twin) {
        nVDWBAI100::setStatus(status, nVDWBAI100::kErrorWrongClass);
        return false;
    }
    return getClass(status) == twin->getClass(status) &&
           std::ranges::equal(_values, twin->_values, [](const T& a, const T& b) { return sameValue(a, b); });
}

template <class T>
void* tIntrinsicTypeReportable<T>::___CPPKRLDynamicCast(tClassID id)
{
    return castAmong<tIntrinsicTypeReportable, iVariantReportable, iCloneable, iExternalizable, tObject>(this, id);
}

template <class T>
const tClass* tIntrinsicTypeReportable<T>::getClass(tStatus2& /*status*/) const
{
    static constexpr tClass kClass([]() -> tObject* { return new tIntrinsicTypeReportable; });
    return &kClass;
}

template <class T>
tObject* tIntrinsicTypeReportable<T>::clone(tStatus2& status) const
{
    auto copy = nVDWBAI100::createInstance<tIntrinsicTypeReportable>(getClass(status), status);
    if (!copy) {
        return nullptr;
    }
    copy->_values = _values;
    return checkAllocation(copy->_values, status) ? copy.detach() : nullptr;
}

template class tIntrinsicTypeReportable<uint32_t>;
template class tIntrinsicTypeReportable<int32_t>;
template class tIntrinsicTypeReportable<int64_t>;
template class tIntrinsicTypeReportable<double>;
template class tIntrinsicTypeReportable<tWideString>;

} // namespace nVDMDBG100
