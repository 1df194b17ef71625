// Where the scales that are made are kept: in the store of the location that their decorated name gives, as objects
// of the scale class.
#pragma once

#include "standins/korvo/storage/store.h"

namespace nStandIn::korvo {

/// A scale's values: its kind first, then its values in the order in which it was made.
constexpr uint32_t kScaleValuesAttribute = 0x100;
/// What is said of a scale once it is made.
constexpr uint32_t kScaleDescriptionAttribute = 0x1FF;
/// What saving adds.
constexpr uint32_t kScaleSavedAttribute = 0x200;

struct tScaleName {
    std::u16string plain;
    std::u16string location;
};

/// The name before "::||::", and the location that follows "::||::URL=".
tScaleName splitScaleName(std::u16string_view name);

/// NULL when the objects hold no scale of that name, in any case.
tStoredObject* findScale(tObjects& objects, std::u16string_view name);

} // namespace nStandIn::korvo
