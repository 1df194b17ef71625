#include "frame/host/manager.h"
#include "support/fixture.h"

#ifdef _WIN32
#include "support/patchImport.h"
#endif

namespace nTest {
namespace {

class Binding : public LibraryTest {
protected:
    Binding() { SetWBRTTLSIndex(slot); }
    ~Binding() override
    {
        TlsSetValue(slot, nullptr);
        SetWBRTTLSIndex(0xFFFFFFFF);
    }

    const DWORD slot = TlsAlloc();
    const HMODULE current = LoadLibraryA("wbrt.dll");
    const HMODULE older = LoadLibraryA("wbrt_older.dll");
    const HMODULE oldest = LoadLibraryA("wbrt_oldest.dll");
};

TEST_F(Binding, PrefersTheThreadsModuleThenTheNamedOneThenTheLoadedOne)
{
    SetWBRTModule(nullptr);
    EXPECT_EQ(getHostModule(), current);
    SetWBRTModule(reinterpret_cast<HostModule>(older));
    EXPECT_EQ(getHostModule(), older);
    TlsSetValue(slot, oldest);
    EXPECT_EQ(getHostModule(), oldest);
    std::thread([this] { EXPECT_EQ(getHostModule(), older); }).join();
}

TEST_F(Binding, LooksOptionalFunctionsUpOnEveryUse)
{
    tStatus2 status;
    EXPECT_NE(lookupOMIsUdrClassRegistered(status), nullptr);
    useHost("wbrt_oldest.dll");
    EXPECT_EQ(lookupOMIsUdrClassRegistered(status), nullptr);
    EXPECT_EQ(lookupOMEventFired(status), nullptr);
    EXPECT_EQ(status.getCode(), 0);

    useHost("wbrt.dll");
    status.setCode(-1);
    EXPECT_EQ(lookupOMIsUdrClassRegistered(status), nullptr);
}

// All of these hosts have the image version 0.
TEST_F(Binding, KeepsHostsWithEqualKeysApartAcrossThreads)
{
    std::vector<std::unique_ptr<HostFunctionDescriptor>> descriptors(500);
    std::ranges::generate(descriptors, [] { return std::make_unique<HostFunctionDescriptor>("DSNewHandle"); });
    const HMODULE modules[] = {current, older, oldest};
    std::atomic<int> wrong = 0;
    std::atomic<int> arrivals = 0;

    onThreads(6, [&](int thread) {
        const HMODULE module = modules[thread % 3];
        TlsSetValue(slot, module);
        void* const own = findIn<void>(module, "DSNewHandle");
        int awaited = 0;
        for (const auto& descriptor : descriptors) {
            // All meet again at each descriptor, so that each is bound in a race.
            for (++arrivals, awaited += 6; arrivals < awaited;) {
                std::this_thread::yield();
            }
            for (int i = 0; i < 20; ++i) {
                wrong += descriptor->resolveHostFunction() != own;
            }
        }
    });
    EXPECT_EQ(wrong, 0);
}

#ifdef _WIN32
TEST(CriticalSection, StaysUnmadeAfterAFailure)
{
    inFreshProcess([] {
        static int attempts = 0;
        const HMODULE self = GetModuleHandleA(nullptr);
        patchImport(
            self, "InitializeCriticalSectionAndSpinCount", +[](CRITICAL_SECTION*, DWORD) -> BOOL {
                ++attempts;
                return FALSE;
            });

        tPlainStatusRecord record;
        tCriticalSection failed(record);
        const tCriticalSection skipped(record);
        const tGuard guard(failed);
        EXPECT_EQ(record.code, -52000);
        EXPECT_THAT(record.file, HasSubstr("synchronization"));
        EXPECT_EQ(attempts, 1);
    });
}
#endif

} // namespace
} // namespace nTest
