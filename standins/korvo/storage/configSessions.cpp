// Configuration sessions: keys for the locations of stores, handed out from 1. A location is a key, never a file.
#include "standins/korvo/framework.h"

#include <korvo/storage.h>

using namespace nStandIn::korvo;

namespace {

constexpr std::u16string_view kURLMark = u"::||::URL=";

std::mutex sessionsMutex;
std::vector<std::optional<std::u16string>> sessionLocations; ///< by session, from 1; nothing once it is closed

uintptr_t openSession(std::u16string_view location)
{
    const std::lock_guard guard(sessionsMutex);
    auto& locations = sessionLocations;
    const auto isOpenFor = [&](const std::optional<std::u16string>& open) { return open == location; };
    const auto index = static_cast<size_t>(std::ranges::find_if(locations, isOpenFor) - locations.begin());
    if (index == locations.size()) {
        locations.emplace_back(location);
    }
    return index + 1;
}

/// Nothing for NULL, or a session that is not open.
std::optional<std::u16string> locationOf(uintptr_t session)
{
    const std::lock_guard guard(sessionsMutex);
    return session != 0 && session <= sessionLocations.size() ? sessionLocations[session - 1] : std::nullopt;
}

} // namespace

namespace nStandIn::korvo {

void resetConfigSessions()
{
    const std::lock_guard guard(sessionsMutex);
    sessionLocations.clear();
}

uintptr_t openConfigSession(const std::string& location)
{
    return openSession(toUtf16(location));
}

void closeConfigSession(uintptr_t session)
{
    const std::lock_guard guard(sessionsMutex);
    if (session != 0 && session <= sessionLocations.size()) {
        sessionLocations[session - 1].reset();
    }
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

tConfigSessionManager* tConfigSessionManager::getInstance(tStatus2& status)
{
    static tConfigSessionManager instance;
    return enter(status) ? &instance : nullptr;
}

/// A scripted error stands for there being no manager.
tConfigSessionManager* tConfigSessionManager::getInstance()
{
    tStatus2 status;
    return getInstance(status);
}

void tConfigSessionManager::getSessionForURL(const tWideString& location, tConfigSession* session, tStatus2& status)
{
    if (enter(status, location)) {
        *session = tConfigSession{openSession(location)};
    }
}

void tConfigSessionManager::getURLForSession(tConfigSession session, tWideString& url, tStatus2& status)
{
    if (enter(status, session)) {
        const std::optional location = locationOf(static_cast<uintptr_t>(session));
        deliver(location ? std::u16string(kURLMark) + *location : u"", url, status);
    }
}

} // namespace nVDMSAI100
