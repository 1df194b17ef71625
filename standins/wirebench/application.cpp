// The language, the version, the settings and the paths of the application.
#include "standins/wirebench/host.h"

#include <cstring>

using namespace nStandIn;

struct HostPathRecord {
    std::string text;
    bool isPath = false; ///< false for not-a-path
};

namespace {

std::string fromPString(nWirebench::PString text)
{
    return {reinterpret_cast<const char*>(text + 1), text[0]};
}

/// A path may not be empty, nor hold a control character or one of these.
constexpr std::string_view kNotInPaths = "<>\"|?*";

bool isPathText(std::string_view text)
{
    return !text.empty() && std::ranges::none_of(text, [](char unit) {
        return static_cast<unsigned char>(unit) < 0x20 || kNotInPaths.find(unit) != std::string_view::npos;
    });
}

HostPath newPath()
{
    if (!host.memory.request()) {
        return nullptr;
    }
    host.memory.acquired();
    return new HostPathRecord;
}

} // namespace

const char* nWirebench::gWBRTVersion = "26.0";

int32_t nWirebench::StrLen(const char* text)
{
    return static_cast<int32_t>(std::strlen(text));
}

int32_t nWirebench::PStrCmp(PString first, PString second)
{
    return fromPString(first).compare(fromPString(second));
}

void tHost::setLanguage(const std::string& name)
{
    const std::lock_guard guard(mutex);
    language = name;
}

void nWirebench::GetLangStr(uint8_t* buffer)
{
    const std::lock_guard guard(host.mutex);
    buffer[0] = static_cast<uint8_t>(host.language.size());
    std::ranges::copy(host.language, buffer + 1);
}

void tHost::setSetting(HostApplicationRef application, const std::string& key, const std::string& value)
{
    const std::lock_guard guard(mutex);
    settings[{application, key}] = value;
}

std::optional<std::string> tHost::getSetting(HostApplicationRef application, const std::string& key)
{
    const std::lock_guard guard(mutex);
    const auto found = settings.find({application, key});
    return found == settings.end() ? std::nullopt : std::optional(found->second);
}

HostError nWirebench::TargetAppGetConfigSettings(HostApplicationRef application, uint32_t type, PString key,
                                                 HostStringHandle* value)
{
    if (const HostError scripted = host.calls.record(__func__, application, fromPString(key))) {
        return scripted;
    }
    if (std::memcmp(&type, "LStr", sizeof type) != 0 || *value) {
        return kHostBadArgument;
    }
    const std::optional text = host.getSetting(application, fromPString(key));
    return text ? writeText(*text, value) : kSettingNotFound;
}

HostError nWirebench::TargetAppSetConfigSettings(HostApplicationRef application, uint32_t type, PString key,
                                                 HostStringInput value, int32_t count)
{
    if (const HostError scripted = host.calls.record(__func__, application, fromPString(key), textOf(value))) {
        return scripted;
    }
    if (std::memcmp(&type, "LStr", sizeof type) != 0 || count != 1) {
        return kHostBadArgument;
    }
    host.setSetting(application, fromPString(key), std::string(textOf(value)));
    return kHostNoError;
}

HostPath nWirebench::FNotAPath(HostPath path)
{
    if (!path) {
        return newPath();
    }
    path->text.clear();
    path->isPath = false;
    return path;
}

HostError nWirebench::FAppPath(HostPath path)
{
    if (const HostError scripted = host.calls.record(__func__)) {
        return scripted;
    }
    path->text = kApplicationPath;
    path->isPath = true;
    return kHostNoError;
}

HostError nWirebench::FPathToDSString(HostPath path, HostStringHandle* text)
{
    const HostError scripted = host.calls.record(__func__);
    return scripted ? scripted : writeText(path->text, text);
}

HostError nWirebench::FDestroyPath(HostPath path)
{
    host.memory.released();
    delete path;
    return kHostNoError;
}

HostError nWirebench::FStringToPath(HostStringInput text, HostPath* path)
{
    const std::string_view given = text && *text ? textOf(text) : "";
    if (const HostError scripted = host.calls.record(__func__, given)) {
        return scripted;
    }
    if (!isPathText(given)) {
        return kHostBadPath;
    }
    if (!*path) {
        *path = newPath();
        if (!*path) {
            return kHostOutOfMemory;
        }
    } else if (!host.memory.request()) { // a new text may need memory, but makes nothing that is to be released
        return kHostOutOfMemory;
    }
    (*path)->text = given;
    (*path)->isPath = true;
    return kHostNoError;
}

HostError nWirebench::FPathToFileSystemDSString(HostPath path, HostStringHandle* text)
{
    const bool isPath = path && path->isPath;
    if (const HostError scripted = host.calls.record(__func__, tWord{isPath ? describe(path->text) : "not a path"})) {
        return scripted;
    }
    return isPath ? writeText(path->text, text) : kHostBadPath;
}
