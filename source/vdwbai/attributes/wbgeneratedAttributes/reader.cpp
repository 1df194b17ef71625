// Any attribute of the reader or the writer of a task.
#include "attributes/genericAttributes/reader.h"
#include "attributes/wbgeneratedAttributes/frame.h"

namespace nVDWBAI100 {
namespace {

/// The attributes belong to the task as a whole: `activeProperty` selects nothing and is only traced.
template <tStreamSide side>
struct tStreamClass : tOnTask {
    class tScope {
    public:
        tScope(tTask* task, const HostStringInput* /*activeProperty*/, tStatus2& /*status*/) : _task(*task) {}

        template <class Attribute>
        void get(tAttributeID id, typename Attribute::tValue* value, tStatus2& status)
        {
            getStreamAttribute<Attribute, side>(_task, id, value, status);
        }
        template <class Attribute>
        void set(tAttributeID id, const typename Attribute::tValue& value, tStatus2& status)
        {
            setStreamAttribute<Attribute, side>(_task, id, value, status);
        }
        template <class Attribute>
        void reset(tAttributeID id, tStatus2& status)
        {
            resetStreamAttribute<Attribute, side>(_task, id, status);
        }

    private:
        tTask& _task;
    };
};

using tReaderClass = tStreamClass<tStreamSide::kReader>;
using tWriterClass = tStreamClass<tStreamSide::kWriter>;

} // namespace

#define GENERIC_ACCESSORS DEFINE_GENERIC_ACCESSORS
#include <vdwbai/attributes/reader.inc>

} // namespace nVDWBAI100
