#pragma once

#include "standins/korvo/framework.h"

#include <variant>

namespace nStandIn::korvo {

/// One attribute of an owner. The type of the default is the attribute's kind.
struct tAttributeRow {
    tAttributeID id;
    std::variant<int32_t, uint64_t, double> defaultValue;
};

/// The attribute objects of one owner, made from its table.
class tAttributeSet {
public:
    tAttributeSet(std::span<const tAttributeRow> table, nVDMEL200::iStateValidator& validator);

    /// NULL when the owner has no such attribute.
    nVDMEL200::iAttribute* find(tAttributeID id) const;

    template <class T>
    T get(tAttributeID id) const
    {
        return static_cast<nVDMEL200::tAttributeOf<T>*>(find(id))->actualValue;
    }

    template <class T>
    void set(tAttributeID id, T value)
    {
        auto& attribute = *static_cast<nVDMEL200::tAttributeOf<T>*>(find(id));
        attribute.desiredValue = attribute.actualValue = value;
        attribute.state = nVDMEL200::tValueState::kSetByUser;
    }

private:
    /// Not in the platform's memory, so that a task is either made whole or not at all.
    std::map<tAttributeID, std::shared_ptr<nVDMEL200::iAttribute>> _attributes;
};

} // namespace nStandIn::korvo
