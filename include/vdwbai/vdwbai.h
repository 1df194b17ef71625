// Every export of vdwbai_nr_utf8.dll.
#pragma once

#include <vdwbai/accessors.h>
#include <vdwbai/attributes.h>
#include <vdwbai/calibration.h>
#include <vdwbai/capabilitiesDatabase.h>
#include <vdwbai/channels.h>
#include <vdwbai/chassisTopology.h>
#include <vdwbai/deviceConfiguration.h>
#include <vdwbai/events.h>
#include <vdwbai/filters.h>
#include <vdwbai/handWrittenAccessors.h>
#include <vdwbai/hardwareConfiguration.h>
#include <vdwbai/hardwareTopology.h>
#include <vdwbai/module.h>
#include <vdwbai/project.h>
#include <vdwbai/reads.h>
#include <vdwbai/scales.h>
#include <vdwbai/signals.h>
#include <vdwbai/storage.h>
#include <vdwbai/tasks.h>
#include <vdwbai/timing.h>
#include <vdwbai/timingSources.h>
#include <vdwbai/triggers.h>
#include <vdwbai/utilities.h>
#include <vdwbai/writes.h>
