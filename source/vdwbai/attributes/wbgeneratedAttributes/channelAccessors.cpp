// The attributes of a task's channels.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tChannelClass : tChannelAccessor {
    static constexpr const char* kSelectorEntry = "activeChannels";
};

/// The channel names are not made the task's active channels. They are prepared as an object's name, with the task in
/// the place of the configuration session, and reach the framework as one text, also when that preparation failed.
struct tNamedChannelClass {
    using tOwner = tTask*;

    static constexpr const char* kSelectorEntry = "activeChannels";

    static tTask* taskOf(tTask* task) { return task; }

    class tTarget {
    public:
        tTarget(tTask* task, const HostStringInput* channels, tStatus2& status)
            : _task(task), _channels(decoratedObjectName(sessionOf(task), channels, status))
        {}

        template <class Function, class... Value>
        void call(Function function, tStatus2& status, Value&... value) const
        {
            function(_task, _channels, value..., status);
        }

    private:
        /// The framework looks sessions up by their value, which a task's address is not.
        static tConfigSession sessionOf(tTask* task) { return tConfigSession{reinterpret_cast<uintptr_t>(task)}; }

        tTask* _task;
        const tWideString _channels;
    };
};

} // namespace

#define ACCESSOR_OWNER_Channel ACCESSOR_OWNER_ON_CHANNELS
#define ACCESSOR_OWNER_NamedChannel ACCESSOR_OWNER_ON_CHANNELS
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/channel.inc>

} // namespace nVDWBAI100
