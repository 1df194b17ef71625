// Self-calibration, and the external-calibration sessions in which the procedures of the device families run. The
// library keeps nothing of a session: its handle lives in the caller's variable and in the framework.
#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/sessions.h>

namespace nVDWBAI100 {
namespace {

constexpr tValueName<tEndCalAction> kCloseActionNames[] = {
    {tEndCalAction::kCommit, "Commit"},
    {tEndCalAction::kCancel, "Cancel"},
};

/// How a session ends: traced as the caller asked, but cancelled whenever the caller's own status of it is an
/// error, so that a failed calibration is never committed.
struct CloseAction {
    tEndCalAction action;
    int32_t incomingStatus = 0;

    void trace(tCallTrace& trace) const { NamedValue{"calAction", kCloseActionNames, action}.trace(trace); }
    tEndCalAction toFramework(tStatus2& /*status*/) const
    {
        return incomingStatus < 0 ? tEndCalAction::kCancel : action;
    }
};

} // namespace

int32_t KrvSelfCalibrate(HostStringInput deviceID, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPISelfCalibrate, Device(deviceID));
}

int32_t KrvInitExtCal(HostStringInput deviceID, HostStringInput password, uint32_t* calHandle,
                      HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIInitExtCal, Device(deviceID), Password{"password", password},
                           Out<uint32_t>{nullptr, calHandle});
}

int32_t KrvCloseExtCal(uint32_t calHandle, tEndCalAction calAction, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPICloseExtCal, CalHandle(calHandle), CloseAction{calAction});
}

int32_t KrvCloseExtCal1620(uint32_t calHandle, tEndCalAction calAction, int32_t incomingStatus,
                           HostStringHandle errorText)
{
    return callWithoutTask("KrvCloseExtCal", errorText, KAPICloseExtCal1620, CalHandle(calHandle),
                           CloseAction{calAction, incomingStatus}, Value{"incomingStatus", incomingStatus});
}

int32_t KrvRestoreLastExternCalConst(HostStringInput deviceID, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIRestoreLastExternCalConst, Device(deviceID));
}

int32_t KrvChangeExtCalPassword(HostStringInput deviceID, HostStringInput password, HostStringInput newPassword,
                                HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIChangeExtCalPassword, Device(deviceID),
                           Password{"password", password}, Password{"newPassword", newPassword});
}

int32_t KrvGetCalSupported(HostStringInput deviceID, HostBoolean* calSupportedValue, HostStringHandle errorText)
{
    return callWithoutTask(__func__, errorText, KAPIGetCalSupported, Device(deviceID),
                           FlagOut{"*calSupportedValue", calSupportedValue, kRequired, PeekTypeCode::kU8});
}

} // namespace nVDWBAI100
