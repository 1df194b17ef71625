// The stand-in for the Korvo framework, as tests and examples see it.
//
// It has one device, "Dev1", with in0 to in15, out0 to out3, port0 to port2 of line0 to line7 each, and counter0 to
// counter3.
#pragma once

#include "standins/korvo/control/attributes.h"
#include "standins/korvo/control/calibration.h"
#include "standins/korvo/control/core.h"
#include "standins/korvo/control/devices.h"
#include "standins/korvo/control/filters.h"
#include "standins/korvo/control/samples.h"
#include "standins/korvo/control/storage.h"
#include "standins/korvo/control/tasks.h"
#include "standins/korvo/control/timing.h"
#include "standins/korvo/control/topology.h"
