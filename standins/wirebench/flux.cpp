// Whether this is a built application: what a test scripts, and otherwise not.
#include "standins/wirebench/host.h"

using namespace nStandIn;

int32_t nWirebench::IsFluxBuiltBinary()
{
    return host.calls.record("IsFluxBuiltBinary");
}
