// Any attribute of a task itself, which the framework exchanges through a value holder.
#include "attributes/wbgeneratedAttributes/frame.h"
#include "attributes/wbgeneratedAttributes/holders.h"

#include <korvo/taskAttributes.h>

namespace nVDWBAI100 {
namespace {

/// The task's active channels are neither read nor changed. A reset names no value type, so the 32-bit value types'
/// second try of a reset is the same call once more.
struct tTaskClass : tOnTask {
    class tScope {
    public:
        tScope(tTask* task, const HostStringInput* /*activeProperty*/, tStatus2& /*status*/) : _task(*task) {}

        template <class Attribute>
        void get(tAttributeID id, typename Attribute::tValue* value, tStatus2& status)
        {
            readThroughHolder(value, status,
                              [&](nVDAVL100::iValue& holder) { getTaskAttribute(_task, id, holder, status); });
        }
        template <class Attribute>
        void set(tAttributeID id, const typename Attribute::tValue& value, tStatus2& status)
        {
            writeThroughHolder(value, status,
                               [&](const nVDAVL100::iValue& holder) { setTaskAttribute(_task, id, holder, status); });
        }
        template <class Attribute>
        void reset(tAttributeID id, tStatus2& status)
        {
            resetTaskAttribute(_task, id, status);
        }

    private:
        tTask& _task;
    };
};

} // namespace

#define GENERIC_ACCESSORS DEFINE_GENERIC_ACCESSORS
#include <vdwbai/attributes/task.inc>

} // namespace nVDWBAI100
