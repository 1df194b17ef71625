// The sensor descriptions of physical channels, configured, written, cleared and saved through the framework. Nothing
// is locked, and three of them are not traced.
#include "frame/outputs.h"
#include "frame/tEntryCall.h"

#include <vdwbai/devices/sensorDescriptions.h>

#include <korvo/nameLists.h>
#include <korvo/sensorDescriptions.h>

namespace nVDWBAI100 {
namespace {

/// Whether a path of exactly "/" means no file, and so the channel's own sensor.
enum tSlash { kSlashIsNoFile, kSlashAsItIs };

/// A file path, which the framework takes as the caller's UTF-8 bytes, filtered by its own narrow filter.
struct FilePath {
    HostStringInput handle;
    tSlash slash;

    void trace(tCallTrace& trace) const { Text{"filePath", handle}.trace(trace); }
    tString toFramework(tStatus2& status) const
    {
        tString path;
        convertHostStringToStdString(handle, path, tStatusScope(status));
        if (status.isNotFatal()) {
            // The framework may leave a path that it could not fill short and marked, and say nothing.
            filterWhiteSpacemb(path, status);
            checkAllocation(path, status);
        }
        if (slash == kSlashIsNoFile && path.view() == "/") {
            path.clear();
        }
        return path;
    }
};

/// Traced as a signed number, as the configuration handle is.
Value<tWriteBasicTEDSOptions> Options(uint32_t basicTEDSOptions)
{
    return {"basicTEDSOptions", tWriteBasicTEDSOptions{basicTEDSOptions}, PeekTypeCode::kI32};
}

/// The configuration that the hardware-configuration library hands out for a handle. It is looked up as the framework
/// is called, after every text has been converted.
struct Configuration {
    uint32_t handle;

    struct tLookup {
        uint32_t handle;
        operator nVDMHWCF100::iHardwareConfiguration*() const
        {
            return nVDMHWCF100::tMHWConfiguration::handleToPtr(handle);
        }
    };

    void trace(tCallTrace& trace) const { trace.logNumber("mhwConfiguration", PeekTypeCode::kI32, handle); }
    tLookup toFramework(tStatus2& /*status*/) const { return {handle}; }
};

Text PhysicalChannel(HostStringInput physicalChannel)
{
    return {"physicalChannel", physicalChannel, kTrimmed};
}

Text Hostname(HostStringInput hostname)
{
    return {"hostname", hostname, kTrimmed};
}

/// The framework answers whether the channel is configured, which the caller receives as it is.
void askWhetherConfigured(const tWideString& hostname, const tWideString& physicalChannel, uint32_t& isConfigured,
                          uint32_t& templateID, tStatus2& status)
{
    isConfigured = KAPIIsTedsConfigured(hostname, physicalChannel, templateID, status);
}

} // namespace

int32_t KrvConfigureTeds(HostStringInput physicalChannel, HostStringInput filePath, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText,
                           overloadOf<void(const tWideString&, const tString&, tStatus2&)>(KAPIConfigureTeds),
                           PhysicalChannel(physicalChannel), FilePath{filePath, kSlashIsNoFile});
}

int32_t KrvConfigureRemoteTeds(uint32_t mhwConfiguration, HostStringInput physicalChannel, HostStringInput filePath,
                               HostStringHandle errorText)
{
    return callWithoutTask(
        __func__, errorText,
        overloadOf<void(nVDMHWCF100::iHardwareConfiguration*, const tWideString&, const tString&, tStatus2&)>(
            KAPIConfigureTeds),
        Configuration{mhwConfiguration}, PhysicalChannel(physicalChannel), FilePath{filePath, kSlashIsNoFile});
}

int32_t KrvWriteToTedsFromFile(HostStringInput physicalChannel, HostStringInput filePath, uint32_t basicTEDSOptions,
                               HostStringHandle errorText)
{
    const tVector<uint8_t> noBytes;
    return callWithoutTask(__func__, errorText, KAPIWriteToTeds, PhysicalChannel(physicalChannel),
                           FilePath{filePath, kSlashAsItIs}, Given{noBytes}, Options(basicTEDSOptions));
}

int32_t KrvWriteToTedsFromArray(HostStringInput physicalChannel, HostArrayInput<uint8_t, 1> bitstream,
                                uint32_t basicTEDSOptions, HostStringHandle errorText)
{
    const tString noFile;
    return callWithoutTask(__func__, errorText, KAPIWriteToTeds, PhysicalChannel(physicalChannel), Given{noFile},
                           Array{"bitstream", bitstream}, Options(basicTEDSOptions));
}

int32_t KrvScanForHardwareTeds(HostStringInput first, HostStringInput second, HostStringHandle errorText)
{
    return callWithoutTask(kUntraced, errorText, KAPIScanForHardwareTeds, Text{"first", first, kTrimmed},
                           Text{"second", second, kTrimmed});
}

int32_t KrvClearTeds(HostStringInput physicalChannel, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, overloadOf<void(const tWideString&, tStatus2&)>(KAPIClearTeds),
                           PhysicalChannel(physicalChannel));
}

int32_t KrvClearRemoteTeds(HostStringInput first, HostStringInput second, HostStringHandle errorText)
{
    return callWithoutTask(kUntraced, errorText,
                           overloadOf<void(const tWideString&, const tWideString&, tStatus2&)>(KAPIClearTeds),
                           Text{"first", first, kTrimmed}, Text{"second", second, kTrimmed});
}

int32_t KrvIsTedsConfigured(HostStringInput hostname, HostStringInput physicalChannel, uint32_t* isTedsConfigured,
                            uint32_t* templateID, HostStringHandle errorText)
{
    return callWithoutTask(
        __func__, errorText, askWhetherConfigured, Hostname(hostname), PhysicalChannel(physicalChannel),
        Out{"*isTedsConfigured", isTedsConfigured, PeekTypeCode::kBoolean}, Out{"*templateID", templateID});
}

int32_t KrvRevertTedsChanges(HostStringInput text, HostStringHandle errorText)
{
    return callWithoutTask(kUntraced, errorText, KAPIRevertTedsChanges, Text{"text", text, kTrimmed});
}

int32_t KrvSaveTeds(HostStringInput hostname, HostStringInput physicalChannel, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPISaveTeds, Hostname(hostname), PhysicalChannel(physicalChannel));
}

} // namespace nVDWBAI100
