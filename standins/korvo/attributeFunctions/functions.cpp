// The framework's function of every attribute and operation: a thin call into the typed get, set or reset of its
// class and ID.
#include "standins/korvo/attributeFunctions/typed.h"

#include <korvo/attributeFunctions.h>

using namespace nStandIn::korvo;

namespace nVDMSAI100 {

// An operand of ## is pasted before it is expanded, so the owner is found in three steps: the
// first makes KORVO_FORM_ plus the kind, the second lets that expand to its form, and the third
// pastes the form. A form of ON_TASK thus ends as tOwner::of(task); without the middle step the
// name of the macro itself would be pasted.
#define STANDIN_OWNER(kind) STANDIN_OWNER_OF(KORVO_FORM_##kind)
#define STANDIN_OWNER_OF(form) STANDIN_OWNER_OF_FORM(form)
#define STANDIN_OWNER_OF_FORM(form) STANDIN_OWNER_##form
// These use the parameter names `task`, `channels` and `name` of the function they land in, so its
// declaration must use the same names.
#define STANDIN_OWNER_ON_TASK tOwner::of(task)
#define STANDIN_OWNER_ON_CHANNELS tOwner::of(task, channels)
#define STANDIN_OWNER_ON_NAME tOwner::of(name)
#define STANDIN_OWNER_ON_NOTHING                                                                                       \
    tOwner {}

// The lists give the ID as bare hexadecimal digits: 21E0 becomes 0x21E0.
#define STANDIN_WORK_get(kind, id, type)                                                                               \
    getAttribute(status, tAttributeClass::k##kind, STANDIN_OWNER(kind), tAttributeID{0x##id}, value)
// The type is spelled out here and for a reset, which has no value to deduce it from.
#define STANDIN_WORK_set(kind, id, type)                                                                               \
    setAttribute<type>(status, tAttributeClass::k##kind, STANDIN_OWNER(kind), tAttributeID{0x##id}, value)
#define STANDIN_WORK_reset(kind, id, type)                                                                             \
    resetAttribute<type>(status, tAttributeClass::k##kind, STANDIN_OWNER(kind), tAttributeID{0x##id})
// The operation is pasted twice, to pick the signature and the body that fits it, so get, set and
// reset must be spelled alike in both families of macros.
#define STANDIN_FUNCTION(operation, kind, id, type)                                                                    \
    KORVO_DECLARE_ATTRIBUTE_##operation(kind, id, type)                                                                \
    {                                                                                                                  \
        STANDIN_WORK_##operation(kind, id, type);                                                                      \
    }

// Must be defined before the lists below, which are expanded through it.
#define ATTRIBUTE_FUNCTIONS(kind, id, operations, type) KORVO_ATTRIBUTE_##operations(STANDIN_FUNCTION, kind, id, type)
#include <korvo/attributeFunctions/buffer.inc>
#include <korvo/attributeFunctions/calibrationInfo.inc>
#include <korvo/attributeFunctions/channel.inc>
#include <korvo/attributeFunctions/device.inc>
#include <korvo/attributeFunctions/handWritten.inc>
#include <korvo/attributeFunctions/persisted.inc>
#include <korvo/attributeFunctions/physicalChannel.inc>
#include <korvo/attributeFunctions/read.inc>
#include <korvo/attributeFunctions/scale.inc>
#include <korvo/attributeFunctions/switchChannel.inc>
#include <korvo/attributeFunctions/switchDevice.inc>
#include <korvo/attributeFunctions/system.inc>
#include <korvo/attributeFunctions/task.inc>
#include <korvo/attributeFunctions/timingSource.inc>
#include <korvo/attributeFunctions/write.inc>
#undef ATTRIBUTE_FUNCTIONS

} // namespace nVDMSAI100
