#pragma once

#include <korvo/platformLayer.h>

namespace nVDWBAI100 {

constexpr tSSVersion kCurrentVersion{0x1530C0A1};          ///< 21.3.0, release, build 161
constexpr tSSVersion kOldestCompatibleVersion{0x01104003}; ///< 1.1.0, phase 4, build 3

constexpr const char* kBuildDescription = "21.3.0.161 " __DATE__ " " __TIME__ " " BUILD_CONFIGURATION;

} // namespace nVDWBAI100
