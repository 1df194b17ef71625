// What a device knows of its calibration.
#include "attributes/wbgeneratedAttributes/accessor.h"

namespace nVDWBAI100 {
namespace {

struct tCalibrationInfoClass : tObjectAccessor {
    static constexpr const char* kSelectorEntry = "activeDevice";
};

} // namespace

#define ACCESSOR_OWNER_CalibrationInfo ACCESSOR_OWNER_ON_OBJECT
#define ACCESSORS DEFINE_ACCESSORS
#include <vdwbai/accessors/calibrationInfo.inc>

} // namespace nVDWBAI100
