// The power-up states of digital lines, their pull-up and pull-down, and their logic family. The error text is the
// caller's variable, and the trace shows what it held before the call.
#include "devices/wbpowerUpStates/lists.h"
#include "frame/tEntryCall.h"

#include <vdwbai/devices/powerUpStates.h>

#include <korvo/powerUpStates.h>

#include <tuple>

namespace nVDWBAI100 {
namespace {

using namespace nPowerUpStates;

// Both logic family exports look up names here, so a family reads the same in the trace going in
// as coming out.
constexpr tValueName<int32_t> kLogicFamilyNames[] = {
    {14619, "LogicFamily5V"},
    {14620, "LogicFamily2Point5V"},
    {14621, "LogicFamily3Point3V"},
};

Text Device(const HostStringInput* deviceID)
{
    // The device comes as the address of a handle, so handleIn takes the handle out first. Remote
    // exports that get targetMachine as a handle go without that step.
    return Trimmed("deviceID", handleIn(deviceID));
}

/// Sets a state for each line of the list. Without a list the framework is not asked, and the call succeeds unless
/// the names of the place, which are converted first either way, cannot be.
template <class Function, class... Place>
int32_t setLines(const char* traceName, const HostStringArrayInput* channels, const HostArrayInput<int32_t>* values,
                 HostStringHandle* errorText, Function& function, const Place&... place)
{
    tEntryCall call(traceName, errorText, kCallerHandleEntry);
    const TextArray lines = Channels("commaDelimitedPhysChanArray", channels);
    const Array states = Numbers("powerUpStatesValue", values);
    // The place comes first: the device alone for a local call, the target machine and then the
    // device for a remote one.
    call.traceInputs(place..., lines, states);

    // The channel list alone decides. States passed without it are ignored, and unlike the analog
    // setters, which go on to the framework without channels, this one stops here.
    if (!isGiven(channels)) {
        // Only braces fix the order in which the conversions run.
        [[maybe_unused]] const std::tuple names{place.toFramework(call.status())...};
        // The converted names are not used; only the status they leave matters, and finish reports
        // it.
        return call.finish();
    }
    return callAndFinish(call, function, place..., lines, states);
}

/// Writes the lines and their states, which the framework lists independently of each other.
template <class Function, class... Place>
int32_t getLines(const char* traceName, HostStringArrayHandle* channels, HostArrayHandle<int32_t>* values,
                 HostStringHandle* errorText, Function& function, const Place&... place)
{
    // Nothing here compares the lengths of the two arrays, so a caller who pairs them by index has
    // to check the lengths.
    return callWithoutTask(traceName, errorText, kCallerHandleEntry, function, place...,
                           ChannelsOut("physChanNamesArrayOut", channels),
                           NumbersOut("powerUpStateValueArrayOut", values));
}

using tLocalSet = void(const tWideString&, const tVector<tWideString>&, const tVector<int32_t>&, tStatus2&);
using tRemoteSet = void(const tWideString&, const tWideString&, const tVector<tWideString>&, const tVector<int32_t>&,
                        tStatus2&);
using tLocalGet = void(const tWideString&, tVector<tWideString>&, tVector<int32_t>&, tStatus2&);
using tRemoteGet = void(const tWideString&, const tWideString&, tVector<tWideString>&, tVector<int32_t>&, tStatus2&);

} // namespace

int32_t KrvSetPowerUpStatesDigital(const HostStringInput* deviceID,
                                   const HostStringArrayInput* commaDelimitedPhysChanArray,
                                   const HostArrayInput<int32_t>* powerUpStatesValue, HostStringHandle* errorText)
{
    // KAPISetPowerUpStatesDigital is overloaded, and the template parameter cannot be deduced from
    // an overloaded name, so the signature picks one. tLocalSet has one text before the lists,
    // which matches the single place given here.
    return setLines(__func__, commaDelimitedPhysChanArray, powerUpStatesValue, errorText,
                    overloadOf<tLocalSet>(KAPISetPowerUpStatesDigital), Device(deviceID));
}

int32_t KrvGetPowerUpStatesDigital(const HostStringInput* deviceID, HostStringArrayHandle* physChanNamesArrayOut,
                                   HostArrayHandle<int32_t>* powerUpStateValueArrayOut, HostStringHandle* errorText)
{
    // tLocalGet differs from tLocalSet in its lists, which are not const because the framework
    // fills them.
    return getLines(__func__, physChanNamesArrayOut, powerUpStateValueArrayOut, errorText,
                    overloadOf<tLocalGet>(KAPIGetPowerUpStatesDigital), Device(deviceID));
}

int32_t KrvSetRemotePowerUpStatesDigital(HostStringInput targetMachine, const HostStringInput* deviceID,
                                         const HostStringArrayInput* commaDelimitedPhysChanArray,
                                         const HostArrayInput<int32_t>* powerUpStatesValue, HostStringHandle* errorText)
{
    // Two places need the overload with two leading texts. Exchanging machine and device would
    // still compile, both being texts, and address the wrong thing; the machine goes first.
    return setLines(__func__, commaDelimitedPhysChanArray, powerUpStatesValue, errorText,
                    overloadOf<tRemoteSet>(KAPISetPowerUpStatesDigital), Trimmed("targetMachine", targetMachine),
                    Device(deviceID));
}

int32_t KrvGetRemotePowerUpStatesDigital(HostStringInput targetMachine, const HostStringInput* deviceID,
                                         HostStringArrayHandle* physChanNamesArrayOut,
                                         HostArrayHandle<int32_t>* powerUpStateValueArrayOut,
                                         HostStringHandle* errorText)
{
    // The framework function has the same name as for the local query; the signature with one more
    // leading text selects the remote one.
    return getLines(__func__, physChanNamesArrayOut, powerUpStateValueArrayOut, errorText,
                    overloadOf<tRemoteGet>(KAPIGetPowerUpStatesDigital), Trimmed("targetMachine", targetMachine),
                    Device(deviceID));
}

int32_t KrvSetPowerUpStatesDigitalPullUpPullDown(HostStringInput targetMachine, const HostStringInput* deviceID,
                                                 const HostStringArrayInput* commaDelimitedPhysChanArray,
                                                 const HostArrayInput<int32_t>* powerUpStatesValue,
                                                 HostStringHandle* errorText)
{
    // Passed by its plain name, without overloadOf, because a single signature leaves nothing to
    // pick. The pull settings travel in powerUpStatesValue and are traced under that name, so they
    // look like states in the trace.
    return setLines(__func__, commaDelimitedPhysChanArray, powerUpStatesValue, errorText, KAPISetPullUpPullDownDigital,
                    Trimmed("targetMachine", targetMachine), Device(deviceID));
}

int32_t KrvGetPowerUpStatesDigitalPullUpPullDown(HostStringInput targetMachine, const HostStringInput* deviceID,
                                                 HostStringArrayHandle* physChanNamesArrayOut,
                                                 HostArrayHandle<int32_t>* powerUpStateValueArrayOut,
                                                 HostStringHandle* errorText)
{
    // The settings come back through the same two outputs as the power-up states, under the same
    // trace names, so only the function name in the trace tells the two queries apart.
    return getLines(__func__, physChanNamesArrayOut, powerUpStateValueArrayOut, errorText, KAPIGetPullUpPullDownDigital,
                    Trimmed("targetMachine", targetMachine), Device(deviceID));
}

int32_t KrvSetPowerUpStatesDigitalLogicFamily(const HostStringInput* targetMachine, const HostStringInput* deviceID,
                                              int32_t logicFamily, HostStringHandle* errorText)
{
    // There is no list of lines, so nothing corresponds to the early return of setLines. Both
    // names come as addresses of handles here, hence handleIn for the machine too.
    return callWithoutTask(__func__, errorText, kCallerHandleEntry, KAPISetPowerUpStatesDigitalLogicFamily,
                           Trimmed("targetMachine", handleIn(targetMachine)), Device(deviceID),
                           NamedValue{"logicFamily", kLogicFamilyNames, logicFamily});
}

int32_t KrvGetPowerUpStatesDigitalLogicFamily(const HostStringInput* targetMachine, const HostStringInput* deviceID,
                                              int32_t* logicFamily, HostStringHandle* errorText)
{
    // The number comes back through the pointer and is traced by name: 14620 shows as
    // LogicFamily2Point5V.
    return callWithoutTask(__func__, errorText, kCallerHandleEntry, KAPIGetPowerUpStatesDigitalLogicFamily,
                           Trimmed("targetMachine", handleIn(targetMachine)), Device(deviceID),
                           NamedOut{"logicFamily", kLogicFamilyNames, logicFamily});
}

} // namespace nVDWBAI100
