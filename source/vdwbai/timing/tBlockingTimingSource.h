// A timing source whose timed loop waits on the timing library's own thread, in the framework's kernel component.
#pragma once

#include "timing/tTimingSource.h"

#include <korvo/library.h>

#include <atomic>

namespace nVDWBAI100 {

/// It keeps its first error, and from then on does nothing but return it from `wait`.
class tBlockingTimingSource final : public nVDWBTL100::iBlockingTimingSource, public tPlatformAllocated {
public:
    /// Failures to name the task or to load the kernel component land in `status`; the caller holds the task's lock.
    tBlockingTimingSource(HostRefnum refnum, tTask* task, uint32_t autoCleanup, tStatus2& status);
    ~tBlockingTimingSource() override;

    void release() override;
    void attach(nVDWBTL100::iTimingSourceClient* client) override;
    void commit() override;
    void start() override;
    void stop() override;
    void uncommit() override;
    /// Takes no lock and allocates nothing of its own.
    void wait(int32_t* code, uint64_t* value, uint32_t timeout) override;

private:
    /// Closes the proxy through the library that opened it.
    struct tProxyHolder {
        iLibrary* library = nullptr;
        iKernelProxy* proxy = nullptr;

        ~tProxyHolder() { close(); }
        void close();
    };

    template <class Step>
    void runLocked(Step step);
    /// Keeps a failure that `wait` met, and shows `wait` the stored code.
    void takeWaitFailure();
    void publishStoredCode();

    tTask* _task;
    tStatus2 _storedStatus;
    iLibrary* _kernelLibrary = nullptr;
    tProxyHolder _proxyHolder;
    iKernelProxy* _proxy = nullptr; ///< set before `_armed` first becomes 1
    tString _taskNameAnsi;
    tTimingSource _timingSource;
    std::atomic<uint32_t> _armed = 0;
    /// The code of the stored status as `wait` sees it; a failed sleep in `wait` makes it an error on its own.
    std::atomic<int32_t> _storedCode = 0;
};

} // namespace nVDWBAI100
