#include "standins/korvo/attributeFunctions/named.h"

namespace nStandIn::korvo {
namespace {

constexpr std::u16string_view kTargetMark = u"::||::";
constexpr std::u16string_view kURLMark = u"::||::URL=";

struct tNeverBlocked final : nVDMEL200::iStateValidator {
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 0; }
};

/// Whether any of the copies of the value that the attribute holds lacks memory.
bool lacksMemory(const tAttributeRow& row, nVDMEL200::iAttribute& attribute)
{
    return std::visit(
        [&]<class T>(const T& /*value*/) {
            if constexpr (FallibleContainer<T>) {
                const auto& held = static_cast<const nVDMEL200::tAttributeOf<T>&>(attribute);
                return held.defaultValue.allocationFailed() || held.desiredValue.allocationFailed() ||
                       held.actualValue.allocationFailed();
            }
            return false;
        },
        row.defaultValue);
}

} // namespace

nVDMEL200::iStateValidator& readOnly()
{
    static tNeverBlocked validator;
    return validator;
}

tDecoratedName splitDecoratedName(std::u16string_view name)
{
    const size_t mark = name.find(kTargetMark);
    if (mark == std::u16string_view::npos) {
        return {std::u16string(name), {}};
    }
    const size_t url = name.find(kURLMark);
    return {std::u16string(name.substr(0, mark)),
            url == std::u16string_view::npos ? u"" : std::u16string(name.substr(url + kURLMark.size()))};
}

nVDMEL200::iAttribute* attributeForCall(const tOwner& owner, std::vector<tAttributeRow> rows, tAttributeID id,
                                        tStatus2& status)
{
    const auto row = std::ranges::find(rows, id, &tAttributeRow::id);
    if (status.isFatal() || row == rows.end()) {
        return nullptr;
    }
    const auto attributes = std::make_shared<const tAttributeSet>(rows, readOnly());
    nVDMEL200::iAttribute* const attribute = attributes->find(id);
    if (!expectMemory(!lacksMemory(*row, *attribute), status)) {
        return nullptr;
    }
    owner.held = attributes;
    return attribute;
}

} // namespace nStandIn::korvo
