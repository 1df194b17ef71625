// The kernel wait without the reader of a reported status, which is yet to come: a reply that carries a status is
// answered with -223842 for now.
#include "timing/kernelStatusReader.h"

namespace nVDWBAI100 {
namespace {

constexpr uint32_t kResultSize = sizeof(KernelWaitResult);

} // namespace

void waitThroughKernelProxy(iKernelProxy& proxy, const uint32_t* timeout, KernelWaitResult& result, tStatus2& status)
{
    KernelStatusReply reply;
    reply.present = 0;
    int32_t resultCode = 0;
    tKernelWaitParameters parameters{timeout, sizeof *timeout, &reply, sizeof reply, &resultCode};

    int32_t word = 0;
    proxy.call(&parameters, kKernelWaitFunction, &result, kResultSize, nullptr, 0, 0, &word);
    setStatus(status, word);
    if (status.isFatal()) {
        return;
    }
    if (reply.present != 0) {
        setStatus(status, kErrorNotSupported);
    } else if (resultCode != 0) {
        setStatus(status, resultCode);
    }
}

} // namespace nVDWBAI100
