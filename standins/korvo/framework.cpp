#include "standins/korvo/framework.h"

#include <korvo/module.h>

namespace nStandIn::korvo {

tJournal theJournal;
tBehaviour theBehaviour;

tJournal& journal()
{
    return theJournal;
}

tBehaviour& behaviour()
{
    return theBehaviour;
}

void reset()
{
    theJournal.reset();
    allocations().fail(0);
    std::construct_at(&theBehaviour);
    resetSwitches();
    resetTasks();
    resetStores();
    resetConfigSessions();
    resetCapabilities();
    resetTimingSources();
    resetLibraries();
    resetInjections();
    resetCatalogue();
    resetFilters();
    resetCalibrations();
    resetNetworkDevices();
    resetPowerUpStates();
    resetSensorDescriptions();
    resetRelays();
    resetChassisSync();
}

void deliver(std::u16string_view text, tWideString& output, tStatus2& status)
{
    if (status.isNotFatal()) {
        expectMemory(output.assign(text), status);
    }
}

void deliver(const std::vector<std::u16string>& texts, tVector<tWideString>& output, tStatus2& status)
{
    for (const std::u16string& text : texts) {
        tWideString copy;
        deliver(text, copy, status);
        expectMemory(status.isFatal() || output.push_back(std::move(copy)), status);
    }
}

tDecoratedName splitDecoratedName(std::u16string_view name)
{
    constexpr std::u16string_view kURLMark = u"::||::URL=";
    const size_t url = name.find(kURLMark);
    return {std::u16string(objectNameOf(name)),
            url == std::u16string_view::npos ? u"" : std::u16string(name.substr(url + kURLMark.size()))};
}

std::u16string_view objectNameOf(std::u16string_view decorated)
{
    return decorated.substr(0, decorated.find(u"::||::"));
}

std::u16string lowerCase(std::u16string_view name)
{
    std::u16string lower(name);
    for (char16_t& unit : lower) {
        unit = unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
    }
    return lower;
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

const tList<tWideString> tConstCache::emptyListW;

void tConstCache::verifyCacheCreation(tStatus2& status)
{
    nStandIn::korvo::enter(status);
}

void hideLeaks(tStatus2& status)
{
    nStandIn::korvo::enter(status);
}

} // namespace nVDMSAI100
