#pragma once

#include "frame/language/tLEXIstringPackAccessor.h"

namespace nVDWBAI100 {

/// Gives the framework texts in Wirebench's language for the length of one call.
class tLocalizedStringResourceCallback final : public virtual iLocalizedStringResourceCallback {
public:
    /// A string pack that cannot be made is reported only when a text is asked for.
    tLocalizedStringResourceCallback();

    /// A text that the pack does not deliver leaves `text` and `status` as they were.
    void getLocalizedString(uint32_t id, tWideString& text, tStatus2& status) override;

private:
    tStringPack _pack;
};

} // namespace nVDWBAI100
