#pragma once

#include "nextGen/tKorvoStorage.h"

namespace nVDWBAI100 {

/// A saved text that does not hold exactly one task.
constexpr int32_t kErrorNotOneTask = -224514;

/// The name of the one task that a saved text holds. `name` is cleared first.
void getTaskNameFromDefinition(tFileFormat format, std::string_view definition, tWideString& name, tStatus2& status);

} // namespace nVDWBAI100
