#include "timing/tBlockingTimingSource.h"

#include "frame/tTaskLock.h"
#include "frame/text/nString.h"
#include "timing/kernelStatusReader.h"

#include <korvo/task.h>
#include <korvo/taskSync.h>

namespace nVDWBAI100 {
namespace {

constexpr const char* kKernelLocation = "plxktp://localhost/vdkorvofk";

/// The top bits of a sleep request that ask for the lower 30 bits in the shorter unit.
constexpr uint32_t kUnitBits = 0xC0000000;
constexpr uint32_t kShortUnit = 0x80000000;

} // namespace

void tBlockingTimingSource::tProxyHolder::close()
{
    if (proxy) {
        int32_t dropped = 0;
        library->closeProxy(std::exchange(proxy, nullptr), &dropped);
    }
}

tBlockingTimingSource::tBlockingTimingSource(HostRefnum refnum, tTask* task, uint32_t autoCleanup, tStatus2& status)
    : _task(task), _timingSource(refnum, task, autoCleanup)
{
    tWideString name;
    tTaskSyncManager::getInstance().getTaskName(task, name, status);
    wideToAnsi(name, _taskNameAnsi, tStatusScope(status));
    if (status.isNotFatal()) {
        int32_t word = 0;
        _kernelLibrary = libLoad({.location = kKernelLocation}, &word);
        setStatus(status, word);
    }
}

tBlockingTimingSource::~tBlockingTimingSource()
{
    _proxyHolder.close();
    int32_t dropped = 0;
    libUnload(_kernelLibrary, &dropped);
}

void tBlockingTimingSource::release()
{
    // The stored error says nothing about the task, which is to be ended all the same.
    tStatus2 status;
    _timingSource.cleanupTask(status);
    delete this;
}

void tBlockingTimingSource::attach(nVDWBTL100::iTimingSourceClient* /*client*/) {}

void tBlockingTimingSource::takeWaitFailure()
{
    if (const int32_t code = _storedCode.load(std::memory_order_relaxed); code < 0 && _storedStatus.isNotFatal()) {
        setBareCode(_storedStatus, code);
    }
}

void tBlockingTimingSource::publishStoredCode()
{
    int32_t seen = _storedCode.load(std::memory_order_relaxed);
    while (seen >= 0 && !_storedCode.compare_exchange_weak(seen, _storedStatus.getCode(), std::memory_order_release)) {
    }
}

template <class Step>
void tBlockingTimingSource::runLocked(Step step)
{
    // Locked on a status of its own, for the framework takes no lock for a failed one: a step waits for the task's
    // other users also once an error is stored, and then does nothing.
    tTaskLock lock;
    tStatus2 locking;
    const bool isUsable = lock.lock(_task, locking);
    takeWaitFailure();
    mergeStatus(_storedStatus, locking);
    if (isUsable && _storedStatus.isNotFatal()) {
        step();
    }
    publishStoredCode();
}

void tBlockingTimingSource::commit()
{
    runLocked([this] {
        if (readEnvironment(*_task) != nVDMRL100::tEnvironmentID::kKernelEnvironment) {
            setStatus(_storedStatus, kErrorSoftwareFault);
            return;
        }
        if (!_timingSource.hasObserver()) {
            auto* observer =
                new tSignalEventObserverExpert(nVDMRL100::tEnvironmentID::kKernelEnvironment, _taskNameAnsi);
            require(observer != nullptr, kErrorMemoryFull, _storedStatus);
            _timingSource.registerObserver(observer, _storedStatus);
        }
        commitAsTimingSource(*_task, _storedStatus);
    });
}

void tBlockingTimingSource::start()
{
    runLocked([this] {
        if (!_proxyHolder.proxy) {
            int32_t word = 0;
            _proxyHolder.library = _kernelLibrary;
            _proxyHolder.proxy = _kernelLibrary->openProxy(_taskNameAnsi.c_str(), 0, 0, &word);
            setStatus(_storedStatus, word);
            if (_storedStatus.isNotFatal()) {
                _proxy = _proxyHolder.proxy;
            }
        }
        startAsTimingSource(*_task, _storedStatus);
        publishStoredCode();
        _armed.store(1, std::memory_order_release);
    });
}

void tBlockingTimingSource::stop()
{
    runLocked([this] {
        _armed.store(0, std::memory_order_relaxed);
        _task->stop(_storedStatus);
    });
}

void tBlockingTimingSource::uncommit()
{
    runLocked([this] { _task->uncommit(_storedStatus); });
}

void tBlockingTimingSource::wait(int32_t* code, uint64_t* value, uint32_t timeout)
{
    if (!code) {
        return;
    }
    // Armed first: what `start` stored before arming is then in view.
    const bool isArmed = _armed.load(std::memory_order_acquire) != 0;
    if (const int32_t stored = _storedCode.load(std::memory_order_acquire); stored < 0) {
        *code = stored;
        return;
    }
    if (!isArmed) {
        *code = kErrorSoftwareFault;
        return;
    }

    KernelWaitResult result{};
    tStatus2 status;
    waitThroughKernelProxy(*_proxy, &timeout, result, status);
    if (const uint32_t request = result.sleepRequest; request != 0) {
        int32_t word = 0;
        if ((request & kUnitBits) == kShortUnit) {
            tTimerTimeWasterSleep::sleep(request & ~kUnitBits, tTimerTimeWasterSleep::kMicroseconds, &word);
        } else {
            tTimerTimeWasterSleep::sleep(request, tTimerTimeWasterSleep::kMilliseconds, &word);
        }
        int32_t seen = 0;
        if (word < 0) {
            while (seen >= 0 && !_storedCode.compare_exchange_weak(seen, word, std::memory_order_relaxed)) {
            }
        }
    }
    *code = status.getCode();
    if (value) {
        *value = result.value;
    }
}

} // namespace nVDWBAI100
