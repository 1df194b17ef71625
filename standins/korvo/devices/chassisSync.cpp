// The synchronization connections between chassis: the configured connections, the cabled ones that a test scripts,
// and the sessions that are open, whose operations can block until they are aborted.
#include "standins/korvo/framework.h"

#include <korvo/chassisSynchronization.h>
#include <korvo/nameLists.h>

#include <chrono>
#include <condition_variable>
#include <thread>

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nStandIn::korvo::nChassisSync;

namespace {

// Simulates the synchronization of chassis with a list of configured connections, a list of cabled
// ones and a list of open sessions, all under one mutex. Adding and removing edit the configured
// list directly, while auto-configuration and the search for disconnected ports need an open
// session and compare the two lists. Both of these pass through runOperation first, which can hold
// them on the condition variable until the session is aborted or closed or the time is up. A test
// can wait on another thread until an operation blocks, and then abort or close its session.
struct tSession {
    uint32_t handle;
    // Stays set once an abort has set it, so a further blocking operation on the same session ends
    // at once.
    bool isAborted = false;
};

std::mutex theMutex;
std::condition_variable theWake;
std::vector<std::u16string> theConfigured;   ///< guarded by the mutex
std::vector<std::u16string> theCabled;       ///< guarded by the mutex
std::vector<tSession> theSessions;           ///< guarded by the mutex
uint32_t theNextSession = kFirstSyncSession; ///< guarded by the mutex
// Goes up and down only around the wait in runOperation, with the lock held both times.
int theBlocked = 0;                          ///< guarded by the mutex

bool contains(const std::vector<std::u16string>& connections, std::u16string_view connection)
{
    // The text must match exactly, so the same two ports written in another order count as a
    // different connection.
    return std::ranges::find(connections, connection) != connections.end();
}

/// The entries of a list as the framework joins it. Only the framework's answers are ever left short.
std::vector<std::u16string> entriesOf(const tWideString& list, tStatus2& status)
{
    tVector<tWideString> entries;
    cpStringWcToVector(list, entries, status);
    // A list cut short by lack of memory is dropped whole, so that no caller adds or removes just
    // a part of it.
    if (!expect(!entries.allocationFailed(), kErrorMemoryFull, status)) {
        return {};
    }
    return {entries.begin(), entries.end()};
}

void deliverJoined(const std::vector<std::u16string>& entries, tWideString& output, tStatus2& status)
{
    std::u16string text;
    for (const std::u16string& entry : entries) {
        // The separator goes before each entry but the first: "a" and "b" give "a, b", and no
        // entries give an empty text.
        text.append(text.empty() ? u"" : u", ").append(entry);
    }
    deliver(text, output, status);
}

// The caller must hold the mutex, and must not use the pointer after releasing it, because opening
// or closing a session can move the others.
tSession* findSession(uint32_t handle, tStatus2& status)
{
    const auto found = std::ranges::find(theSessions, handle, &tSession::handle);
    if (!expect(found != theSessions.end(), kErrorUnknownObject, status)) {
        return nullptr;
    }
    return &*found;
}

/// Holds the lock while the session's operation runs, and answers whether it ends well.
bool runOperation(std::unique_lock<std::mutex>& lock, uint32_t handle, double timeout, tStatus2& status)
{
    // An unknown session fails here through its status; a known one succeeds at once unless the
    // test asked for blocking.
    if (!findSession(handle, status) || !theBehaviour.blocks.load(std::memory_order_relaxed)) {
        return status.isNotFatal();
    }
    // A negative timeout means no limit of its own, yet the wait is capped at an hour: -1 and 5000
    // both give 3600 seconds, and 2.5 stays 2.5.
    const std::chrono::duration<double> limit(timeout >= 0 ? std::min(timeout, 3600.0) : 3600.0);
    ++theBlocked;
    const bool isAborted = theWake.wait_for(lock, limit, [&] {
        // The session is looked up again at each wake, since the wait releases the lock and the
        // list may have changed. A session that was closed meanwhile counts as aborted.
        const auto found = std::ranges::find(theSessions, handle, &tSession::handle);
        return found == theSessions.end() || found->isAborted;
    });
    --theBlocked;
    report(status, isAborted ? kErrorAborted : kErrorTimeout);
    return false;
}

} // namespace

namespace nStandIn::korvo {

void resetChassisSync()
{
    const std::lock_guard guard(theMutex);
    theConfigured.clear();
    theCabled.clear();
    theSessions.clear();
    // The count of blocked operations is left alone, because an operation that still waits will
    // take itself off it.
    theNextSession = kFirstSyncSession;
}

} // namespace nStandIn::korvo

namespace nStandIn::korvo::nChassisSync {

void setCabling(const std::vector<std::string>& connections)
{
    const std::lock_guard guard(theMutex);
    theCabled.clear();
    for (const std::string& connection : connections) {
        theCabled.push_back(toUtf16(connection));
    }
}

std::vector<std::string> configuredConnections()
{
    const std::lock_guard guard(theMutex);
    std::vector<std::string> connections;
    for (const std::u16string& connection : theConfigured) {
        connections.push_back(toUtf8(connection));
    }
    return connections;
}

int openSessions()
{
    const std::lock_guard guard(theMutex);
    return static_cast<int>(theSessions.size());
}

void waitUntilBlocked()
{
    std::unique_lock lock(theMutex);
    // Polls, because nothing signals the condition variable when an operation starts to block.
    // There is no time limit, so an operation must be about to block on another thread.
    while (theBlocked == 0) {
        lock.unlock();
        std::this_thread::yield();
        lock.lock();
    }
}

} // namespace nStandIn::korvo::nChassisSync

namespace nVDMSAI100 {

void addMRackSyncConnections(const tURL& location, const tWideString& connections, tStatus2& status)
{
    if (enter(status, location.getAsString(), connections)) {
        const std::vector entries = entriesOf(connections, status);
        const std::lock_guard guard(theMutex);
        for (const std::u16string& connection : entries) {
            if (!contains(theConfigured, connection)) {
                theConfigured.push_back(connection);
            }
        }
    }
}

void removeMRackSyncConnections(const tURL& location, const tWideString& connections, tStatus2& status)
{
    if (enter(status, location.getAsString(), connections)) {
        const std::vector entries = entriesOf(connections, status);
        const std::lock_guard guard(theMutex);
        // Entries that are not configured are passed over without an error.
        std::erase_if(theConfigured, [&](const std::u16string& connection) { return contains(entries, connection); });
    }
}

void openMRackSyncSession(const tURL& location, const tWideString& chassisDevicesPorts, uint32_t& session,
                          tStatus2& status)
{
    if (enter(status, location.getAsString(), chassisDevicesPorts) &&
        expect(!chassisDevicesPorts.empty(), kErrorUnknownDevice, status)) {
        const std::lock_guard guard(theMutex);
        // Handles count upwards and are not reused after a close, so an old handle is not mistaken
        // for a newer session.
        session = theNextSession++;
        theSessions.push_back({session});
    }
}

void doMRackSyncAutoConfig(const uint32_t& session, double timeout, tWideString& configuredConnections,
                           tStatus2& status)
{
    if (enter(status, session, timeout)) {
        std::unique_lock lock(theMutex);
        if (runOperation(lock, session, timeout, status)) {
            // With "a" configured and "a" and "b" cabled, only "b" is added, but the answer names
            // both, "a, b".
            for (const std::u16string& connection : theCabled) {
                if (!contains(theConfigured, connection)) {
                    theConfigured.push_back(connection);
                }
            }
            deliverJoined(theCabled, configuredConnections, status);
        }
    }
}

void doMRackSyncFindDisconnected(const uint32_t& session, double timeout, tWideString& disconnectedPorts,
                                 tStatus2& status)
{
    if (enter(status, session, timeout)) {
        std::unique_lock lock(theMutex);
        if (runOperation(lock, session, timeout, status)) {
            std::vector<std::u16string> disconnected;
            // Disconnected means configured but not cabled: with "a" and "b" configured and only
            // "b" cabled, the answer is "a".
            std::ranges::copy_if(theConfigured, std::back_inserter(disconnected),
                                 [](const std::u16string& connection) { return !contains(theCabled, connection); });
            deliverJoined(disconnected, disconnectedPorts, status);
        }
    }
}

void abortMRackSyncSessionOperation(const uint32_t& session, tStatus2& status)
{
    if (enter(status, session)) {
        const std::lock_guard guard(theMutex);
        if (tSession* const found = findSession(session, status)) {
            found->isAborted = true;
            // The wait in runOperation sees the flag only when it is woken, so setting it alone
            // would leave the operation waiting until its timeout.
            theWake.notify_all();
        }
    }
}

void closeMRackSyncSession(const uint32_t& session, tStatus2& status)
{
    tStatus2 failed;
    // A fatal status from an earlier call is swapped for a fresh one, and the answer is ignored,
    // so that cleanup after an error still closes the session.
    enter(status.isFatal() ? failed : status, session);
    const std::lock_guard guard(theMutex);
    const auto found = std::ranges::find(theSessions, session, &tSession::handle);
    if (found != theSessions.end()) {
        theSessions.erase(found);
        // An operation that is blocked on this session finds it gone and ends as aborted.
        theWake.notify_all();
    } else if (session != 0) {
        // Handle 0 stands for no session, and closing it is no error.
        report(status, kErrorUnknownObject);
    }
}

} // namespace nVDMSAI100
