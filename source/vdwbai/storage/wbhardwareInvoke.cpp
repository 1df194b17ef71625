// Brix chassis and modules, added to and deleted from the system's hardware configuration by name.
#include "frame/tEntryCall.h"

#include <korvo/topology.h>
#include <vdwbai/hardwareConfiguration.h>

namespace nVDWBAI100 {
namespace {

/// The text in the caller's variable, trimmed at both ends.
tWideString trimmed(const HostStringInput* variable, tStatus2& status)
{
    return Text{nullptr, handleIn(variable), kTrimmed}.toFramework(status);
}

} // namespace

int32_t KrvHardwareInvokeAddBrixChassis(const HostStringInput* first, const HostStringInput* second, uint32_t number,
                                        const HostStringInput* third, int32_t selector, HostStringHandle* errorText)
{
    tEntryCall call(kUntraced, errorText);
    tStatus2& status = call.status();
    const tWideString firstText = trimmed(first, status);
    const tWideString secondText = trimmed(second, status);
    const tWideString thirdText = trimmed(third, status);
    KAPIHardwareInvokeAddBrixChassis(firstText, secondText, number, thirdText, selector, status);
    return call.finish();
}

int32_t KrvHardwareInvokeDeleteBrixChassis(const HostStringInput* chassis, HostStringHandle* errorText)
{
    tEntryCall call(kUntraced, errorText);
    KAPIHardwareInvokeDeleteBrixChassis(trimmed(chassis, call.status()), call.status());
    return call.finish();
}

int32_t KrvHardwareInvokeAddBrixModule(const HostStringInput* first, const HostStringInput* second, uint32_t number,
                                       const HostStringInput* third, const HostStringInput* fourth, int32_t selector,
                                       const HostStringInput* fifth, HostStringHandle* errorText)
{
    tEntryCall call(kUntraced, errorText);
    tStatus2& status = call.status();
    // The second text is converted first.
    const tWideString secondText = trimmed(second, status);
    const tWideString firstText = trimmed(first, status);
    const tWideString thirdText = trimmed(third, status);
    const tWideString fourthText = trimmed(fourth, status);
    // The framework takes the last one as its own copy, which must be whole.
    tWideString fifthText = trimmed(fifth, status);
    KAPIHardwareInvokeAddBrixModule(firstText, secondText, number, thirdText, fourthText, selector,
                                    std::move(fifthText), status);
    return call.finish();
}

int32_t KrvHardwareInvokeDeleteBrixModule(const HostStringInput* module, uint32_t number, HostStringHandle* errorText)
{
    tEntryCall call(kUntraced, errorText);
    KAPIHardwareInvokeDeleteBrixModule(trimmed(module, call.status()), number, call.status());
    return call.finish();
}

} // namespace nVDWBAI100
