// What the finders of named objects share: attributes made for one call.
#pragma once

#include "standins/korvo/attributeFunctions/typed.h"
#include "standins/korvo/tasks/attributeSet.h"

namespace nStandIn::korvo {

/// The default of an attribute that lists these names. A list that cannot get its memory is -50352.
tAttributeDefault listOf(const std::vector<std::u16string>& names, tStatus2& status);

/// What guards attributes that are only read.
nVDMEL200::iStateValidator& readOnly();

/// Makes the attributes of `rows` for this call alone, and answers that of the ID, or NULL when there is none. A text
/// or list that cannot get its memory is -50352.
nVDMEL200::iAttribute* attributeForCall(const tOwner& owner, std::vector<tAttributeRow> rows, tAttributeID id,
                                        tStatus2& status);

} // namespace nStandIn::korvo
