// Samples that the framework keeps for a later look, which this library does not support. Each export answers
// -223842, naming its own line, with a text that names its task, and takes no lock. The other parameters are never
// read.
#include "frame/tEntryCall.h"

#include <vdwbai/reads.h>

namespace nVDWBAI100 {
namespace {

int32_t refuseCachedSamples(tTask* task, HostStringHandle errorText, tWhere where = tWhere::current())
{
    tEntryCall call(kUntraced, task, errorText);
    setStatus(call.status(), kErrorNotSupported, where);
    return call.finish();
}

} // namespace

int32_t KrvGetCachedSamplesDataFormat(tTask* task, void* /*unused1*/, void* /*unused2*/, void* /*unused3*/,
                                      HostStringHandle errorText)
{
    return refuseCachedSamples(task, errorText);
}

// NOLINTBEGIN(bugprone-macro-parentheses)
#define REFUSE_CACHED_SAMPLES(name)                                                                                    \
    int32_t name(tTask* task, void* /*unused1*/, void* /*unused2*/, void* /*unused3*/, void* /*unused4*/,              \
                 void* /*unused5*/, HostStringHandle errorText)                                                        \
    {                                                                                                                  \
        return refuseCachedSamples(task, errorText);                                                                   \
    }
// NOLINTEND(bugprone-macro-parentheses)

REFUSE_CACHED_SAMPLES(KrvGetCachedSamples1DWfm)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples1DDigWfm)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples2DF64)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples2DI8)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples2DI16)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples2DI32)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples2DU8)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples2DU16)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples2DU32)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples1DCtrFreq)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples1DCtrTime)
REFUSE_CACHED_SAMPLES(KrvGetCachedSamples1DCtrTicks)

#undef REFUSE_CACHED_SAMPLES

} // namespace nVDWBAI100
