// What the default store holds.
#include "frame/host/nWBConvert/strings.h"
#include "frame/tEntryCall.h"

#include <vdwbai/utilities.h>

#include <korvo/nameLists.h>
#include <korvo/storage.h>

namespace nVDWBAI100 {
namespace {

using nVDMS100::tChannelSpecification;

void releaseSessionQuietly(nVDMS100::iStorageSession* session)
{
    tStatus2 dropped;
    nVDDPAI100::releaseSession(session, dropped);
}

using tSession = tOwned<nVDMS100::iStorageSession*, releaseSessionQuietly>;

tSession openDefaultStore(tStatus2& status)
{
    return tSession(nVDDPAI100::getSession(u"", status));
}

void listDevices(tVector<tWideString>& names, tStatus2& status)
{
    const tSession session = openDefaultStore(status);
    const nVDMHWCF100::iHardwareConfiguration* hardware = nVDDPAI100::getMHWConfigPtrForSession(session.get(), status);
    if (!hardware) {
        return;
    }
    const nVDMHWCF100::iDeviceConfiguration& configuration = hardware->getDeviceConfiguration();
    tVector<tSSGUID> devices;
    configuration.getConfiguredDevices(devices, status);
    checkAllocation(devices, status);

    require(names.resize(devices.size()), kErrorMemoryFull, status);
    for (size_t i = 0; i < devices.size() && status.isNotFatal(); ++i) {
        configuration.getDeviceIdentifier(devices[i], names[i], status);
    }
}

/// In the framework's order of names; channels that it does not tell apart stay in the order of the store.
void listChannels(tList<tWideString>& names, tList<tWideString>& devices, tStatus2& status)
{
    const tSession session = openDefaultStore(status);
    tVector<tChannelSpecification> channels;
    nVDMS100::tStorageSessionSpecReaderWithLock(session.get(), status).appendAllChannelSpecifications(channels, status);
    checkAllocation(channels, status);

    tVector<const tChannelSpecification*> order;
    if (!require(order.resize(channels.size()), kErrorMemoryFull, status)) {
        return;
    }
    std::ranges::transform(channels, order.begin(), [](const tChannelSpecification& channel) { return &channel; });
    std::ranges::sort(order, [](const tChannelSpecification* a, const tChannelSpecification* b) {
        const tChannelNameLessThan isBefore;
        return isBefore(a->getNameRef(), b->getNameRef()) || (a < b && !isBefore(b->getNameRef(), a->getNameRef()));
    });

    for (const tChannelSpecification* channel : order) {
        names.push_back(channel->getNameRef());
        devices.push_back(channel->getEndpointDeviceIdentifierRef());
    }
    checkAllocation(names, status);
    checkAllocation(devices, status);
}

int32_t finishWithList(tEntryCall& call, void (&list)(tVector<tWideString>&, tStatus2&), const char* outputName,
                       HostStringHandle handle)
{
    tVector<tWideString> names;
    list(names, call.status());
    // Joined, a list cut short would pass for the whole.
    checkAllocation(names, call.status());
    tWideString text;
    cpVectorToStringWc(names, text, call.status());

    tStringOutput output(handle);
    output.write(text, call.status());
    return call.finish(Text{outputName, output.get()});
}

} // namespace

int32_t KrvGetTaskNames(HostStringHandle taskNames)
{
    tEntryCall call(__func__);
    call.traceInputs();
    return finishWithList(call, get1267, "taskNames", taskNames);
}

int32_t KrvGetChannelNames(HostStringHandle channelNames, uint32_t filter)
{
    tEntryCall call(__func__);
    call.traceInputs(Value{"filter", filter});
    return finishWithList(call, get1265, "channelNames", channelNames);
}

int32_t KrvGetDeviceInfos(HostStringHandle deviceNames)
{
    tEntryCall call(kUntraced);
    return finishWithList(call, listDevices, "deviceNames", deviceNames);
}

int32_t KrvGetTerminalInfos(HostStringHandle terminalNames, HostStringHandle deviceNames)
{
    tEntryCall call(__func__);
    call.traceInputs();

    // The devices are walked for the status alone: callers have always been given two empty lists.
    tVector<tWideString> devices;
    listDevices(devices, call.status());
    tStringOutput(terminalNames).write(u"", call.status());
    tStringOutput(deviceNames).write(u"", call.status());
    return call.finish(Text{"terminalNames", terminalNames}, Text{"deviceNames", deviceNames});
}

int32_t KrvGetChannelInfos(HostStringHandle channelNames, HostStringHandle deviceNames)
{
    tEntryCall call(kUntraced);
    tList<tWideString> names;
    tList<tWideString> devices;
    listChannels(names, devices, call.status());

    tWideString namesText;
    tWideString devicesText;
    cpListToStringW(names, namesText, call.status());
    cpListToStringW(devices, devicesText, call.status());
    tStringOutput(channelNames).write(namesText, call.status());
    tStringOutput(deviceNames).write(devicesText, call.status());
    return call.finish();
}

} // namespace nVDWBAI100
