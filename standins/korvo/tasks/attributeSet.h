#pragma once

#include "standins/korvo/framework.h"

#include <variant>

namespace nStandIn::korvo {

/// The value of an attribute that no caller has set. Texts and lists start empty, so that making an owner needs no
/// memory of the platform's.
using tAttributeDefault =
    std::variant<int32_t, uint32_t, int64_t, uint64_t, double, tSSTimeAbsolute, tWideString, tVector<int32_t>,
                 tVector<uint32_t>, tVector<uint8_t>, tVector<double>, tVector<tWideString>>;

/// Which class of attribute holds the value. One of the committed form is plain, and has a committal strategy that
/// journals each commit as `commit(<ID>)` and counts it as a change.
enum class tAttributeForm { kPlain, kObservable, kChannelName, kObservableChannelName, kScaleName, kCommitted };

/// One attribute of an owner. The type of the default is the attribute's kind.
struct tAttributeRow {
    tAttributeID id;
    tAttributeDefault defaultValue;
    tAttributeForm form = tAttributeForm::kPlain;
};

/// The attribute objects of one owner, made from its table. A copy shares them.
class tAttributeSet {
public:
    tAttributeSet(std::span<const tAttributeRow> table, nVDMEL200::iStateValidator& validator);

    /// The attributes of another table, for an owner whose attributes come from several.
    void add(std::span<const tAttributeRow> table, nVDMEL200::iStateValidator& validator);

    /// NULL when the owner has no such attribute.
    nVDMEL200::iAttribute* find(tAttributeID id) const;

    // For attributes of the plain form.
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
    /// Not in the platform's memory, so that an owner is either made whole or not at all.
    std::map<tAttributeID, std::shared_ptr<nVDMEL200::iAttribute>> _attributes;
};

} // namespace nStandIn::korvo
