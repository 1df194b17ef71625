// Any attribute of the channels of a task.
#include "attributes/genericAttributes/channel.h"
#include "attributes/wbgeneratedAttributes/frame.h"

namespace nVDWBAI100 {
namespace {

/// The channels that the caller names become the task's active channels, whatever becomes of the call.
struct tChannelClass : tOnTask {
    class tScope {
    public:
        tScope(tTask* task, const HostStringInput* activeProperty, tStatus2& status)
            : _task(*task), _channels(selectChannels(*task, activeProperty, status))
        {}

        template <class Attribute>
        void get(tAttributeID id, typename Attribute::tValue* value, tStatus2& status)
        {
            getChannelAttribute<Attribute>(_task, _channels, id, value, status);
        }
        template <class Attribute>
        void set(tAttributeID id, const typename Attribute::tValue& value, tStatus2& status)
        {
            setChannelAttribute<Attribute>(_task, _channels, id, value, status);
        }
        template <class Attribute>
        void reset(tAttributeID id, tStatus2& status)
        {
            resetChannelAttribute<Attribute>(_task, _channels, id, status);
        }

    private:
        tTask& _task;
        const tList<tWideString>& _channels;
    };
};

} // namespace

#define GENERIC_ACCESSORS DEFINE_GENERIC_ACCESSORS
#include <vdwbai/attributes/channel.inc>

} // namespace nVDWBAI100
