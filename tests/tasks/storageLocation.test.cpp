/*
 * Checks which storage location KrvGetProjectURLFromWB writes into the caller's text: the
 * configured local file made absolute, or else the offline setting. The outcome of the first file
 * lookup is kept for the rest of the process, so tests that need another first lookup run each
 * case in a fresh process. A failed lookup gives -50150 and leaves the text as it was.
 */
#include "support/taskTest.h"

namespace nTest {
namespace {

constexpr HostApplicationRef kApplication{7};
const std::string kFileKey = "VD-Korvo.ApplicationStorageFile";
const std::string kPrefix = "127.0.0.1:INIFILESTORAGE=";

using StorageLocation = LibraryTest;

std::pair<int32_t, std::string> locationOf(const HostApplicationRef* application)
{
    // Starts as "old", so that a call which writes nothing can be told from one that writes an
    // empty text.
    const HostText location("old");
    const int32_t code = KrvGetProjectURLFromWB(application, location);
    return {code, location.text()};
}

TEST_F(StorageLocation, IsTheLocalFileMadeAbsolute)
{
    // A drive letter or a leading backslash counts as absolute. A leading slash does not, so
    // "/cfg/store.ini" is appended to "C:\App\". The text ends at its zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"D:\\cfg\\störe.ini\0"s, "D:\\cfg\\störe.ini"},
        {"C:store.ini", "C:store.ini"},
        {"\\store.ini", "\\store.ini"},
        {"/cfg/store.ini", "C:\\App\\/cfg/store.ini"},
        {"s", "C:\\App\\s"},
        {"", "C:\\App\\"},
    };
    for (const auto& [setting, path] : cases) {
        inFreshProcess([&] {
            host().setSetting(kApplication, kFileKey, setting);
            host().setSetting(kApplication, "VD-Korvo.OfflineStorage", "not this");
            EXPECT_EQ(locationOf(&kApplication), std::pair(0, kPrefix + path));
            EXPECT_EQ(host().allocations().live(), 0);
        });
    }
}

TEST_F(StorageLocation, OfTheLocalFileIsFoundOnceForAllApplicationsAndThreads)
{
    inFreshProcess([] {
        host().setSetting(kApplication, kFileKey, "C:a");
        watch();
        onThreads(4, [](int) { EXPECT_EQ(locationOf(&kApplication).second, kPrefix + "C:a"); });

        host().setSetting(kApplication, kFileKey, "C:b");
        EXPECT_EQ(locationOf(nullptr).second, kPrefix + "C:a");
        // Five calls, four of them racing, ask the host once.
        EXPECT_THAT(host().journal().take("TargetApp"), SizeIs(1));
    });
}

TEST_F(StorageLocation, FallsBackToTheOfflineStoreOfTheMoment)
{
    EXPECT_EQ(locationOf(nullptr), std::pair(0, ""s));
    // Too late because the lookup above already settled that there is no local file; the offline
    // setting is still read anew.
    host().setSetting(kApplication, kFileKey, "C:too late");
    host().setSetting(kApplication, "VD-Korvo.OfflineStorage", "offline");
    EXPECT_EQ(locationOf(&kApplication), std::pair(0, "offline"s));

    host().journal().script("TargetAppGetConfigSettings", 1424);
    EXPECT_EQ(locationOf(nullptr), std::pair(0, ""s));
    EXPECT_EQ(locationOf(&kApplication), std::pair(-50150, "old"s));
}

TEST_F(StorageLocation, ThatCouldNotBeFoundStaysAFailure)
{
    for (const char* function : {"TargetAppGetConfigSettings", "FAppPath", "FPathToDSString"}) {
        inFreshProcess([&] {
            host().setSetting(kApplication, kFileKey, "relative.ini");
            host().journal().script(function, 1424, 1);
            EXPECT_EQ(locationOf(&kApplication), std::pair(-50150, "old"s));
            // The failure is kept just as a found path would be.
            EXPECT_EQ(locationOf(&kApplication), std::pair(-50150, "old"s));
            EXPECT_EQ(host().allocations().live(), 0);
        });
    }
}

} // namespace
} // namespace nTest
