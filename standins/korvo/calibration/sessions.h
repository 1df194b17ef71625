// What the calibration functions share: the sessions that are open, and the answers that tests script.
#pragma once

#include "standins/korvo/framework.h"

#include <korvo/calibration.h>

#include <optional>

namespace nStandIn::korvo::nCalibration {

/// Whether a session of that handle is open.
bool isOpen(uint32_t calHandle);

/// The first step of a function that works in a session: `if (enterSession(status, calHandle, arguments...))`. It
/// journals the call, also one that arrives with an error, which then reads "after <code>" first; refuses a handle
/// that is not open; and answers whether there is work to do.
template <class... Arguments>
bool enterSession(tCall call, uint32_t calHandle, const Arguments&... arguments)
{
    return !arrivesFailed(call, calHandle, arguments...) && enter(call, calHandle, arguments...) &&
           expect(isOpen(calHandle), kErrorUnknownCalibration, call.status);
}

/// Keeps the temperature of the session's calibration, which a commit gives its device. The handle must be open.
void setTemperature(uint32_t calHandle, double temperature);

/// The scripted points, as the query's element type.
std::vector<double> adjustmentPoints();
uint32_t completionFlag();

template <class T>
void deliverPoints(tVector<T>& points, tStatus2& status)
{
    std::vector<T> values;
    for (const double point : adjustmentPoints()) {
        values.push_back(static_cast<T>(point));
    }
    expectMemory(points.assign(values), status);
}

} // namespace nStandIn::korvo::nCalibration
