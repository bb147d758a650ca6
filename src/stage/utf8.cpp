/*
 * Decodes one character from the front of a text. The lead byte sets the length and the range of
 * the second byte; later bytes need only be continuation bytes.
 */
#include "stage/utf8.h"

namespace stage {

Utf8Piece utf8Piece(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {.code = lead};
    // The range of the second byte rules out overlong forms, surrogates and code points beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return {.valid = false};
    }
    // The shift binds first: for E2 82 AC the mask is 0x0f, and the code grows from 0x2 to 0x82 to
    // 0x20AC.
    char32_t code = lead & 0x7f >> length;
    for (std::size_t i = 1; i < length; ++i) {
        // A text that ends after E2 82 gives one invalid piece of length 2.
        if (i >= text.size() || byte(i) < low || byte(i) > high)
            return {.length = i, .valid = false};
        low = 0x80, high = 0xBF;
        code = code << 6 | (byte(i) & 0x3f);
    }
    return {.length = length, .code = code};
}

} // namespace stage
