#include "frame/outputs.h"

namespace nVDWBAI100 {

void TextArrayOut::writeBack(tStatus2& status) const
{
    if (status.isNotFatal()) {
        convertWideVectorToHostStringArray(values, variable, tStatusScope(status));
    }
}

void TextHandleOut::trace(tCallTrace& trace) const
{
    if (tracing == kTracedBefore) {
        Text{name, output.get()}.trace(trace);
    }
}

void TextHandleOut::traceOutput(tCallTrace& trace) const
{
    if (tracing == kTracedAfter) {
        Text{name, output.get()}.trace(trace);
    }
}

} // namespace nVDWBAI100
