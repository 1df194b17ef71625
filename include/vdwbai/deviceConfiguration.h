// Device configuration: switches, chassis synchronization, sensor descriptions, network devices and power-up states.
// None of these works on a task but the creator of channels from sensor descriptions, and none keeps state of its own.
// Blanks, tabs and line breaks around a text do not reach the framework unless a comment says so.
#pragma once

#include <vdwbai/devices/chassisSynchronization.h>
#include <vdwbai/devices/networkDevices.h>
#include <vdwbai/devices/powerUpStates.h>
#include <vdwbai/devices/sensorDescriptions.h>
#include <vdwbai/devices/switches.h>
