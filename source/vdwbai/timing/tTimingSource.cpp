#include "timing/tTimingSource.h"

#include "attributes/genericAttributes/timing.h"
#include "frame/host/nWBConvert/strings.h"
#include "frame/language/tStatusWatcher.h"
#include "frame/tTaskLock.h"
#include "tasks/taskInterfaces.h"
#include "tasks/wbTaskRegistration.h"

#include <korvo/module.h>
#include <korvo/taskCreation.h>

namespace nVDWBAI100 {
namespace {

using nVDMAS100::iObserverManager;

constexpr uint32_t kNoObserver = 0xFFFFFFFF;

void replaceRefusal(tStatus2& status, tWhere where)
{
    if (status.getCode() == kErrorCannotRunAsSource) {
        clearStatus(status);
        setStatus(status, kErrorNotATimingSource, where);
    }
}

} // namespace

uint32_t readEnvironment(tTask& task)
{
    uint32_t environment = nVDMRL100::tEnvironmentID::kKernelEnvironment;
    tStatus2 own;
    getTimingAttributeU32(task, tConstCache::emptyListW, kEnvironmentAttribute, &environment, own);
    return own.isFatal() ? nVDMRL100::tEnvironmentID::kKernelEnvironment : environment;
}

void commitAsTimingSource(tTask& task, tStatus2& status, tWhere where)
{
    if (status.isNotFatal()) {
        task.commit(status);
        replaceRefusal(status, where);
    }
}

void startAsTimingSource(tTask& task, tStatus2& status, tWhere where)
{
    if (status.isNotFatal()) {
        task.start(status);
        replaceRefusal(status, where);
    }
}

tTimingSource::tTimingSource(HostRefnum refnum, tTask* task, uint32_t autoCleanup)
    : _refnum(refnum), _task(task), _autoCleanup(autoCleanup)
{}

tTimingSource::~tTimingSource() = default;

void tTimingSource::release()
{
    tStatus2 status;
    cleanupTask(status);
    delete this;
}

void tTimingSource::cleanupTask(tStatus2& status)
{
    // Wirebench may have given the refnum to another task since, which is not this source's to end.
    if (findSessionTask(static_cast<HostRefnum>(_refnum)) != _task) {
        return;
    }
    tTaskLock lock;
    if (_autoCleanup == 1) {
        if (lock.reference(_task, status)) {
            tTaskRegistrationCallback registrar(static_cast<HostRefnum>(_refnum));
            KAPIDestroyTask(_task, &registrar, status);
        }
        return;
    }
    if (!lock.lock(_task, status) || _observerId == 0) {
        return;
    }
    tStatus2 dropped;
    _task->stop(dropped);
    setTimingAttributeU32(*_task, tConstCache::emptyListW, kTimingSourceObserverAttribute, kNoObserver, status);
    // The observer goes whatever the reset gave: it calls the client's scheduler action, which may not outlive this.
    tStatus2 removal;
    if (iObserverManager* manager = findInterface<iObserverManager>(*_task, removal)) {
        manager->removeObserver(std::exchange(_observerId, 0), removal);
        _observer = nullptr;
    }
    mergeStatus(status, removal);
}

void tTimingSource::attach(nVDWBTL100::iTimingSourceClient* client)
{
    if (!client) {
        return;
    }
    tStatus2 status;
    tTaskLock lock;
    _client = client;
    // A second attach keeps the observer that the first one made.
    if (lock.lock(_task, status) && !_observer) {
        const uint32_t environment = readEnvironment(*_task);
        nVDWBTL100::iSchedulerAction* action =
            client->getSchedulerAction(nVDMRL100::tEnvironmentID::kKernelEnvironment);
        if (environment != nVDMRL100::tEnvironmentID::kKernelEnvironment || !action) {
            action = client;
        }
        auto* observer =
            new tSignalEventObserverExpert(*action, static_cast<tSignalEventObserverExpert::tEnvironment>(environment));
        require(observer != nullptr, kErrorMemoryFull, status);
        registerObserver(observer, status);
    }
    // A client may stop or release the source from its report, which takes the lock again.
    lock.release();
    reportError(status);
}

void tTimingSource::registerObserver(tSignalEventObserverExpert* observer, tStatus2& status)
{
    _observer = observer;
    iObserverManager* manager = status.isFatal() ? nullptr : findInterface<iObserverManager>(*_task, status);
    if (manager && observer) {
        _observerId = manager->addObserver(*observer, status);
    }
    if (status.isFatal()) {
        delete std::exchange(_observer, nullptr);
        _observerId = 0;
        return;
    }
    setTimingAttributeU32(*_task, tConstCache::emptyListW, kTimingSourceObserverAttribute, _observerId, status);
    if (status.isFatal()) {
        // The manager has freed it, so the release must not remove it again.
        tStatus2 removal;
        manager->removeObserver(std::exchange(_observerId, 0), removal);
        mergeStatus(status, removal);
        _observer = nullptr;
    }
}

template <class Step>
void tTimingSource::runLocked(Step step)
{
    tStatus2 status;
    tTaskLock lock;
    if (lock.lock(_task, status)) {
        step(*_task, status);
    }
    lock.release();
    reportError(status);
}

void tTimingSource::commit()
{
    runLocked([](tTask& task, tStatus2& status) { commitAsTimingSource(task, status); });
}

void tTimingSource::start()
{
    runLocked([](tTask& task, tStatus2& status) { startAsTimingSource(task, status); });
}

void tTimingSource::stop()
{
    runLocked([](tTask& task, tStatus2& status) { task.stop(status); });
}

void tTimingSource::uncommit()
{
    runLocked([](tTask& task, tStatus2& status) { task.uncommit(status); });
}

void tTimingSource::reportError(const tStatus2& status)
{
    if (status.isNotFatal()) {
        return;
    }
    reportStatusToHost(status, nullptr, nullptr, _errorText.variable());
    tString text;
    tPlainStatusRecord dropped;
    convertHostStringToStdString(_errorText.get(), text, dropped);
    if (_client) {
        _client->reportError(status.getCode(), text.c_str());
    }
}

} // namespace nVDWBAI100
