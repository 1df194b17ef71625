// The dates and the temperature of a device's calibration constants, and the temperatures of a session's
// calibration. The three accessors are written by hand: each serves its one attribute whatever ID the caller names,
// and writes its error text through the caller's variable.
#include "attributes/wbgeneratedAttributes/objectName.h"
#include "calibration/wbcalibration/arguments.h"

#include <vdwbai/calibration/dates.h>

namespace nVDWBAI100 {
namespace {

/// A device of a configuration session, by the caller's name, trimmed, completed with the session's location.
template <tManagerLookup kLookup>
struct SessionDevice {
    tConfigSession session;
    const HostStringInput* name;

    void trace(tCallTrace& trace) const { Text{"activeDevice", name ? *name : nullptr}.trace(trace); }
    tWideString toFramework(tStatus2& status) const
    {
        return decoratedObjectName(session, name, status, kLookup, tNameCleaning::kTrimmed);
    }
};

/// The number in the caller's variable, which must be there: it is traced and passed.
template <class T>
struct RequiredPointee {
    const char* name;
    const T* pointer;
    tWhere where = tWhere::current();

    void trace(tCallTrace& trace) const { Pointee{name, pointer}.trace(trace); }
    bool isMissing() const { return pointer == nullptr; }
    T toFramework(tStatus2& /*status*/) const { return *pointer; }
};
template <class T>
RequiredPointee(const char*, const T*) -> RequiredPointee<T>;

using tCalibrationDate = void(const tWideString&, tSSTimeAbsolute*, tStatus2&);

int32_t getDate(const char* traceName, tCalibrationDate& function, tConfigSession session,
                const HostStringInput* activeDevice, tAttributeID uniqueID, HostTimeStamp* dateValue,
                HostStringHandle* errorText)
{
    const SessionDevice<tManagerLookup::kFirst> device{session, activeDevice};
    tEntryCall call(traceName, errorText, kCallerTextEntry);
    call.traceInputs(device, Value{"uniqueID", uniqueID, PeekTypeCode::kReadAttributeID},
                     Value{"dateValue", dateValue});
    return callAndFinish(call, function, device, TimeOut{"absoluteTime", dateValue, kOptional});
}

int32_t setTemperature(const char* traceName, void (&function)(uint32_t, double, tStatus2&), uint32_t calHandle,
                       double value, HostStringHandle errorText)
{
    return callWithoutTask(traceName, errorText, kCallerTextEntry, function, CalHandle(calHandle),
                           Value{"value", value});
}

} // namespace

int32_t get1862(tConfigSession session, const HostStringInput* activeDevice, tAttributeID uniqueID,
                HostTimeStamp* dateValue, HostStringHandle* errorText)
{
    return getDate("getSelfCalLastDateAndTime", nVDMSAI100::get1862, session, activeDevice, uniqueID, dateValue,
                   errorText);
}

int32_t get1865(tConfigSession session, const HostStringInput* activeDevice, tAttributeID uniqueID,
                HostTimeStamp* dateValue, HostStringHandle* errorText)
{
    return getDate("getExtCalLastDateAndTime", nVDMSAI100::get1865, session, activeDevice, uniqueID, dateValue,
                   errorText);
}

int32_t set1867(tConfigSession session, const HostStringInput* activeDevice, tAttributeID attributeID,
                const double* value, HostStringHandle* errorText)
{
    const SessionDevice<tManagerLookup::kWhenNeeded> device{session, activeDevice};
    const RequiredPointee temperature{"*ptrToValue", value};
    tEntryCall call("SetExtCalLastTemp", errorText, kCallerHandleEntry);
    call.traceInputs(device, Value{"attributeID", attributeID, PeekTypeCode::kReadAttributeID}, temperature);
    return callAndFinish(call, nVDMSAI100::set1867, device, temperature);
}

int32_t KrvSonicSetCalTemp(uint32_t calHandle, double value, HostStringHandle errorText)
{
    return setTemperature(__func__, KAPISonicSetCalTemp, calHandle, value, errorText);
}

int32_t KrvRowanSetCalTemp(uint32_t calHandle, double value, HostStringHandle errorText)
{
    return setTemperature(__func__, KAPIRowanSetCalTemp, calHandle, value, errorText);
}

int32_t KrvFieldNodeSetCalTemp(uint32_t calHandle, double value, HostStringHandle errorText)
{
    return setTemperature(__func__, KAPIFieldNodeSetCalTemp, calHandle, value, errorText);
}

} // namespace nVDWBAI100
