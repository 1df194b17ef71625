// Any timing attribute of a task.
#include "attributes/genericAttributes/timing.h"
#include "attributes/wbgeneratedAttributes/frame.h"

namespace nVDWBAI100 {
namespace {

/// The channels that the caller names become the task's active channels, whatever becomes of the call; the timing
/// objects of those channels are reached.
struct tTimingClass : tOnTask {
    class tScope {
    public:
        tScope(tTask* task, const HostStringInput* activeProperty, tStatus2& status) : _task(*task)
        {
            selectTimingNames(_task, activeProperty, _names, status);
        }

        template <class Attribute>
        void get(tAttributeID id, typename Attribute::tValue* value, tStatus2& status)
        {
            getTimingAttribute<Attribute>(_task, _names, id, value, status);
        }
        template <class Attribute>
        void set(tAttributeID id, const typename Attribute::tValue& value, tStatus2& status)
        {
            setTimingAttribute<Attribute>(_task, _names, id, value, status);
        }
        template <class Attribute>
        void reset(tAttributeID id, tStatus2& status)
        {
            resetTimingAttribute<Attribute>(_task, _names, id, status);
        }

    private:
        tTask& _task;
        tList<tWideString> _names;
    };
};

} // namespace

#define GENERIC_ACCESSORS DEFINE_GENERIC_ACCESSORS
#include <vdwbai/attributes/timing.inc>

} // namespace nVDWBAI100
