// Wirebench's user-interface language and the string pack that goes with it. The language is asked for on every use.
#pragma once

#include "frame/status/status.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

enum class tHostLanguage : uint32_t {
    kEnglish = 1, ///< also any language that is not listed
    kFrench,
    kGerman,
    kJapanese,
    kKorean,
    kSimplifiedChinese,
};

tHostLanguage getHostLanguage();

/// The name lives as long as the process.
const tString& getHostLanguageStringPackClass();

/// Reports a class name that could not be made when the library was loaded.
void verifyStringPackClassNames(tStatus2& status);

} // namespace nVDWBAI100
