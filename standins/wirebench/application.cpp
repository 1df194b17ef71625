// The language, the version, the settings and the paths of the application.
#include "standins/wirebench/host.h"

#include <cstring>

using namespace nStandIn;

struct HostPathRecord {
    std::string text;
};

namespace {

std::string fromPString(nWirebench::PString text)
{
    return {reinterpret_cast<const char*>(text + 1), text[0]};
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
    return path;
}

HostError nWirebench::FAppPath(HostPath path)
{
    if (const HostError scripted = host.calls.record(__func__)) {
        return scripted;
    }
    path->text = kApplicationPath;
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
