// What the finders of named objects share: the decorated name taken apart, and attributes made for one call.
#pragma once

#include "standins/korvo/attributeFunctions/typed.h"
#include "standins/korvo/tasks/attributeSet.h"

namespace nStandIn::korvo {

/// A name as the library hands it over: the object's own name, then "::||::" and where the object is configured.
struct tDecoratedName {
    std::u16string object;
    /// The store that "::||::URL=" names; empty for the default store.
    std::u16string location;
};
tDecoratedName splitDecoratedName(std::u16string_view name);

/// What guards attributes that are only read.
nVDMEL200::iStateValidator& readOnly();

/// Makes the attributes of `rows` for this call alone, and answers that of the ID, or NULL when there is none. A text
/// or list that cannot get its memory is -50352.
nVDMEL200::iAttribute* attributeForCall(const tOwner& owner, std::vector<tAttributeRow> rows, tAttributeID id,
                                        tStatus2& status);

} // namespace nStandIn::korvo
