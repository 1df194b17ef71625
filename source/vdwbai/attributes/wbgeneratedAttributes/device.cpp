// Any attribute of the devices of a task: of all of them, or of those that the caller names.
#include "attributes/genericAttributes/device.h"
#include "attributes/wbgeneratedAttributes/frame.h"

#include <korvo/nameLists.h>

namespace nVDWBAI100 {
namespace {

/// Every device that the task uses. The caller's text names none of them: it is traced, and the task's active
/// channels stay as they are.
struct tDeviceClass : tOnTask {
    class tScope {
    public:
        tScope(tTask* task, const HostStringInput* /*activeProperty*/, tStatus2& /*status*/) : _task(*task) {}

        template <class Attribute>
        void get(tAttributeID id, typename Attribute::tValue* value, tStatus2& status)
        {
            getDeviceAttribute<Attribute>(_task, id, value, status);
        }
        template <class Attribute>
        void set(tAttributeID id, const typename Attribute::tValue& value, tStatus2& status)
        {
            setDeviceAttribute<Attribute>(_task, id, &value, status);
        }
        template <class Attribute>
        void reset(tAttributeID id, tStatus2& status)
        {
            resetDeviceAttribute<Attribute>(_task, id, status);
        }

    private:
        tTask& _task;
    };
};

/// The devices that the caller's text lists. The text becomes the task's active channels, whatever becomes of the
/// call.
struct tDeviceMultiClass : tOnTask {
    class tScope {
    public:
        tScope(tTask* task, const HostStringInput* activeProperty, tStatus2& status) : _task(*task)
        {
            setActiveChannels(_task, activeProperty, status);
            parseColonSyntaxStringToListW(_task.activeChannels, _devices, status);
            // A short list would name fewer devices.
            checkAllocation(_devices, status);
        }

        template <class Attribute>
        void get(tAttributeID id, typename Attribute::tValue* value, tStatus2& status)
        {
            getDeviceMultiAttribute<Attribute>(_task, _devices, id, value, status);
        }
        template <class Attribute>
        void set(tAttributeID id, const typename Attribute::tValue& value, tStatus2& status)
        {
            setDeviceMultiAttribute<Attribute>(_task, _devices, id, &value, status);
        }
        template <class Attribute>
        void reset(tAttributeID id, tStatus2& status)
        {
            resetDeviceMultiAttribute<Attribute>(_task, _devices, id, status);
        }

    private:
        tTask& _task;
        tList<tWideString> _devices;
    };
};

} // namespace

#define GENERIC_ACCESSORS DEFINE_GENERIC_ACCESSORS
#include <vdwbai/attributes/device.inc>

} // namespace nVDWBAI100
