// Calibration. An external calibration is a session of one device: `KrvInitExtCal` writes its handle, the procedures
// of the device families work through that handle, and `KrvCloseExtCal` commits or cancels what they did. Blanks,
// tabs and line breaks around a text do not reach the framework unless a comment says so, and the trace never shows
// a password.
#pragma once

#include <vdwbai/calibration/accessory.h>
#include <vdwbai/calibration/adjustments.h>
#include <vdwbai/calibration/brix.h>
#include <vdwbai/calibration/dates.h>
#include <vdwbai/calibration/fieldNode.h>
#include <vdwbai/calibration/generic.h>
#include <vdwbai/calibration/inTask.h>
#include <vdwbai/calibration/rowan.h>
#include <vdwbai/calibration/sessions.h>
#include <vdwbai/calibration/sonic.h>
#include <vdwbai/calibration/strata.h>
