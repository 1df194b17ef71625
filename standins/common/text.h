// UTF-8 and UTF-16 for the stand-ins. What is malformed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace nStandIn {

// Converts between UTF-8 and UTF-16 one code point at a time, replacing what is malformed instead
// of failing, so both functions accept any input, and empty text gives empty text.
inline std::u16string toUtf16(std::string_view text)
{
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int trailing = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t point = trailing == 0 ? lead : lead & (0x3F >> trailing);
        int found = 0;
        for (; found < trailing && i < text.size() && (text[i] & 0xC0) == 0x80; ++found) {
            point = point << 6 | (text[i++] & 0x3F);
        }
        // Catches cut-off sequences, stray continuation bytes, overlong forms, surrogates and
        // values past the Unicode range. C0 80 decodes to 0, below the two-byte minimum of 0x80,
        // and is replaced.
        if (found < trailing || (trailing == 0 && lead >= 0x80) || lead >= 0xF8 || point < kSmallest[trailing] ||
            point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) {
            point = 0xFFFD;
        }
        if (point >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            // Leaves the low surrogate for the shared append below: U+1F600 gives D83D, then DE00.
            point = 0xDC00 + (point & 0x3FF);
        }
        units += static_cast<char16_t>(point);
    }
    return units;
}

inline std::string toUtf8(std::u16string_view text)
{
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};

    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        // A high surrogate counts only with a low one right after it; either alone is replaced.
        if (point >> 10 == 0xD800 >> 10 && i + 1 < text.size() && text[i + 1] >> 10 == 0xDC00 >> 10) {
            point = 0x10000 + ((point & 0x3FF) << 10 | (text[++i] & 0x3FF));
        } else if (point >= 0xD800 && point < 0xE000) {
            point = 0xFFFD;
        }
        int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // The lead byte takes the top bits: U+00E9 gives C3, then A9.
        bytes += static_cast<char>(kLeads[trailing] | point >> 6 * trailing);
        while (trailing-- > 0) {
            bytes += static_cast<char>(0x80 | (point >> 6 * trailing & 0x3F));
        }
    }
    return bytes;
}

} // namespace nStandIn
