/// Reading UTF-8, and telling it apart from bytes that only look like text, as a file or a reply from outside may hold.
#pragma once

#include <cstddef>
#include <string_view>

namespace stage {

/// The first piece of a text: one UTF-8 character, or else what one replacement character stands for, which is the
/// longest start of a character that could still have become one, or one byte. Overlong forms, halves of surrogate
/// pairs and code points beyond U+10FFFF are not UTF-8.
struct Utf8Piece {
    std::size_t length = 1;
    bool valid = true;
    /// The character, or U+FFFD for what is not one.
    char32_t code = 0xfffd;
};

/// `text` must not be empty.
Utf8Piece utf8Piece(std::string_view text);

} // namespace stage
