// What nearly every test starts from. Tests live in the namespace nTest.
#pragma once

#include "standins/alarms/control.h"
#include "standins/common/threads.h"
#include "standins/korvo/control.h"
#include "standins/peek/control.h"
#include "standins/wirebench/control.h"
#include "support/freshProcess.h"
#include "support/hostData.h"

#include <vdwbai/module.h>

#include <gmock/gmock.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace nTest {

using namespace nVDWBAI100;
using namespace std::string_literals;
using namespace std::string_view_literals;
using nStandIn::describe;
using nStandIn::onThreads;
using nStandIn::toUtf16;
using nStandIn::toUtf8;
namespace korvo = nStandIn::korvo;

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

/// Loads a host and names it to the library. No handle may be out when the host changes.
HMODULE useHost(const char* file);
nStandIn::iHostControl& host();
nStandIn::iPeekControl& peek();
/// Wirebench's timing library, whose sources a test leaves to it: they are released when the test ends.
nStandIn::iAlarmsControl& alarms();

template <class Function>
Function* findIn(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

void* findInHost(const char* name);
/// A function of the host that is in use, such as `HOST(nStandIn, NewWaveform)()`.
#define HOST(space, name) reinterpret_cast<decltype(&space::name)>(nTest::findInHost(#name))

/// The one call that has been traced since the last look; a test fails where there is not exactly one.
std::string tracedCall();

/// The trace of the outputs of a call that ends well and has none of its own.
inline const std::string kTracedSuccess = R"( -> (extendedErrorInfoForPeek:110="") = 0)";

/// An empty task, straight from the framework.
tTask* newFrameworkTask(const std::string& name);

/// What the framework's error reporter makes of a status.
std::string reportOf(const tStatus2& status);

/// Runs `attempt` with the first allocation failing, then the second, and so on until one attempt needs no more than
/// it gets. `check` follows each attempt that met a failure.
void failEachAllocation(nStandIn::tAllocations& allocations, const std::function<void()>& attempt,
                        const std::function<void()>& check);

/// Watches the host's memory manager while it lives, and remembers of each handle whether a task was locked, on any
/// thread, when the host was last asked to resize it.
class ResizeWatch {
public:
    ResizeWatch();
    ResizeWatch(const ResizeWatch&) = delete;
    ResizeWatch& operator=(const ResizeWatch&) = delete;
    ~ResizeWatch();

    bool wasLastResizedUnderLock(const void* handle) const;

private:
    mutable std::mutex _mutex;
    std::map<const void*, bool> _isLockedAtLastResize;
};

/// Starts with fresh stand-ins, the current host and tracing off. It fails a test that leaves memory behind, misuses
/// the host, keeps a task referenced or breaks the tracing protocol.
class LibraryTest : public testing::Test {
protected:
    LibraryTest();
    ~LibraryTest() override;

    /// Forgets what has been called so far, and from now on journals and traces every call.
    static void watch();

private:
    int64_t _frameworkAllocations;
};

} // namespace nTest
