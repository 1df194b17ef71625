/*
 * Makes attributes that live for a single call. A finder hands over its rows, which become an
 * attribute set; once the wanted attribute is known to hold whole copies, the set is left with the
 * owner, so that the pointer answered stays valid. Calls share no more than one validator, which
 * has no state.
 */
#include "standins/korvo/attributeFunctions/named.h"

namespace nStandIn::korvo {
namespace {

struct tNeverBlocked final : nVDMEL200::iStateValidator {
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return 0; }
};

/// Whether any of the copies of the value that the attribute holds lacks memory.
bool lacksMemory(const tAttributeRow& row, nVDMEL200::iAttribute& attribute)
{
    // The row's default value tells the type that its attribute was made with, which is what makes
    // the cast below right.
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

tAttributeDefault listOf(const std::vector<std::u16string>& names, tStatus2& status)
{
    tVector<tWideString> list;
    deliver(names, list, status);
    return list;
}

nVDMEL200::iStateValidator& readOnly()
{
    static tNeverBlocked validator;
    return validator;
}

nVDMEL200::iAttribute* attributeForCall(const tOwner& owner, std::vector<tAttributeRow> rows, tAttributeID id,
                                        tStatus2& status)
{
    const auto row = std::ranges::find(rows, id, &tAttributeRow::id);
    // A failure while the rows were being made stops here, before half-filled values can be
    // answered.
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
