// The platform layer's loader of libraries and components, the proxies through which a component in the kernel is
// called, and the platform's sleep.
#pragma once

#include <korvo/platformLayer.h>

/// What `libLoad` is to load.
struct tLibLoadParameters {
    uint32_t version = 1;
    /// "plxltp://localhost/<library>" for a library of the caller's process, "plxktp://localhost/<component>" for a
    /// component in the kernel.
    const char* location;
    uint32_t flags = 0;
};

/// The channel to one kernel component, opened for one client.
class iKernelProxy {
public:
    /// Hands the component `parameters` with the request `functionCode`; it fills `resultSize` bytes at `result`.
    /// Failures land in `*status`, which is left alone when it already holds an error.
    virtual void call(void* parameters, uint32_t functionCode, void* result, uint32_t resultSize, void* reserved,
                      uint32_t reservedSize, uint32_t flags, int32_t* status) = 0;

protected:
    ~iKernelProxy() = default;
};

/// A loaded library or component. Every operation leaves `*status` alone, and does nothing, when it holds an error.
class iLibrary {
public:
    /// The entry point of that name; NULL and -50255 when there is none.
    virtual void* getFunction(const char* name, int32_t* status) = 0;
    /// A proxy of a kernel component for the client `clientName`, which `closeProxy` of this library closes; NULL on
    /// failure. A library of the caller's process has none.
    virtual iKernelProxy* openProxy(const char* clientName, uint32_t reserved, uint32_t flags, int32_t* status) = 0;
    /// Runs whatever `*status` holds.
    virtual void closeProxy(iKernelProxy* proxy, int32_t* status) = 0;

protected:
    ~iLibrary() = default;
};

/// NULL, with the reason in `*status`, when there is no such library.
iLibrary* libLoad(const tLibLoadParameters& parameters, int32_t* status);
/// Runs whatever `*status` holds. NULL does nothing.
void libUnload(iLibrary* library, int32_t* status);

/// Suspends the calling thread.
struct tTimerTimeWasterSleep {
    enum tUnit : uint32_t { kMicroseconds = 1, kMilliseconds = 2 };

    static void sleep(uint32_t amount, tUnit unit, int32_t* status);
};

namespace nVDMSAI100 {

/// The request of a kernel component's proxy that waits for a task's next timing event.
constexpr uint32_t kKernelWaitFunction = 40;

/// What the wait request is given, as the parameters of `iKernelProxy::call`.
struct tKernelWaitParameters {
    const void* input;   ///< the u32 timeout
    uint32_t inputSize;  ///< 4
    void* output;        ///< a `KernelStatusReply`
    uint32_t outputSize; ///< 3072
    int32_t* resultCode; ///< starts at 0
};
static_assert(sizeof(tKernelWaitParameters) == 40 && offsetof(tKernelWaitParameters, output) == 16 &&
              offsetof(tKernelWaitParameters, resultCode) == 32);

/// The result record of the wait request.
struct KernelWaitResult {
    uint64_t value;        ///< what the wait returns to the timing library
    uint32_t sleepRequest; ///< 0 for none
    uint32_t reserved;
};
static_assert(sizeof(KernelWaitResult) == 16);

/// The status that the kernel component reports from a wait, in the status object's externalised form.
struct KernelStatusReply {
    uint8_t present; ///< non-zero when `status` holds a status
    uint8_t reserved[3];
    uint8_t status[3068];
};
static_assert(sizeof(KernelStatusReply) == 3072);

} // namespace nVDMSAI100
