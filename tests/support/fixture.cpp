#include "support/fixture.h"

#include <korvo/errorReporter.h>
#include <korvo/taskCreation.h>
#include <wirebench/manager.h>

namespace nTest {
namespace {

HMODULE hostModule = nullptr;
nStandIn::iHostControl* hostControl = nullptr;

void checkHostIsClean()
{
    EXPECT_EQ(host().allocations().live(), 0) << "host memory was left behind";
    EXPECT_THAT(host().takeFaults(), IsEmpty());
    EXPECT_EQ(host().pressAbortButton(), 0) << "a cleanup procedure was left behind";
}

} // namespace

HMODULE useHost(const char* file)
{
    if (hostControl) {
        checkHostIsClean();
    }
    hostModule = LoadLibraryA(file);
    hostControl = HOST(nStandIn, getHostControl)();
    hostControl->reset();
    SetWBRTModule(reinterpret_cast<HostModule>(hostModule));
    return hostModule;
}

nStandIn::iHostControl& host()
{
    return *hostControl;
}

nStandIn::iPeekControl& peek()
{
    static auto* const control =
        findIn<decltype(nStandIn::getPeekControl)>(LoadLibraryA("VdPeekLog"), "getPeekControl")();
    return *control;
}

nStandIn::iAlarmsControl& alarms()
{
    static auto* const control =
        findIn<decltype(nStandIn::getAlarmsControl)>(LoadLibraryA("wbalarms"), "getAlarmsControl")();
    return *control;
}

void* findInHost(const char* name)
{
    return findIn<void>(hostModule, name);
}

void* newHandle(size_t size)
{
    return HOST(nWirebench, DSNewHandle)(size);
}

void disposeHandle(void* handle)
{
    if (handle) {
        HOST(nWirebench, DSDisposeHandle)(handle);
    }
}

std::string tracedCall()
{
    const std::vector calls = peek().take();
    EXPECT_THAT(calls, Each(Not(HasSubstr("!!"))));
    // A text that held the others would let a test of part of it pass on the wrong call.
    if (calls.size() != 1) {
        ADD_FAILURE() << "not one traced call but " << describe(calls);
        return {};
    }
    return calls[0];
}

tTask* newFrameworkTask(const std::string& name)
{
    tTask* task = nullptr;
    tWideString wideName(toUtf16(name));
    tStatus2 status;
    KAPICreateTask(&task, wideName, {}, {}, nullptr, status);
    return task;
}

std::string reportOf(const tStatus2& status)
{
    const tString pack("nVDLXR100::tWBEnglishStringPack");
    nVDLEXI100::tErrorReporter reporter(pack);
    reporter.setDebugMode(0);
    tWideString text;
    reporter.createErrorReport(status, nullptr, text);
    return toUtf8(text);
}

void failEachAllocation(nStandIn::tAllocations& allocations, const std::function<void()>& attempt,
                        const std::function<void()>& check)
{
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("allocation " + describe(nth) + " fails");
        allocations.fail(nth);
        attempt();
        const bool hasFailed = allocations.hasFailed();
        allocations.fail(0);
        if (!hasFailed) {
            EXPECT_GT(nth, 1) << "there was nothing to fail";
            return;
        }
        check();
    }
}

ResizeWatch::ResizeWatch()
{
    // A handle may be disposed and its address given out again, so only the last resize counts.
    host().onResize([this](const void* handle) {
        const bool isLocked = korvo::isAnyTaskLocked();
        const std::lock_guard guard(_mutex);
        _isLockedAtLastResize[handle] = isLocked;
    });
}

ResizeWatch::~ResizeWatch()
{
    host().onResize({});
}

bool ResizeWatch::wasLastResizedUnderLock(const void* handle) const
{
    const std::lock_guard guard(_mutex);
    const auto found = _isLockedAtLastResize.find(handle);
    return handle && found != _isLockedAtLastResize.end() && found->second;
}

LibraryTest::LibraryTest()
{
    korvo::reset();
    useHost("wbrt.dll");
    alarms().reset();
    peek().setTracing(false);
    peek().declineCalls(false);
    peek().onEndOfCall({});
    _frameworkAllocations = korvo::allocations().live();
}

LibraryTest::~LibraryTest()
{
    alarms().releaseAll();
    korvo::reset();
    EXPECT_EQ(korvo::liveTasks(), 0) << "a task is still referenced";
    EXPECT_EQ(korvo::allocations().live(), _frameworkAllocations) << "framework memory was left behind";
    EXPECT_THAT(peek().take(), Each(Not(HasSubstr("!!"))));
    checkHostIsClean();
    hostControl = nullptr;
}

void LibraryTest::watch()
{
    korvo::journal().start();
    host().journal().start();
    peek().take();
    peek().setTracing(true);
}

} // namespace nTest
