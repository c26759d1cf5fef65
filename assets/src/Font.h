#pragma once

#include <array>
#include <cstdint>

namespace assets::detail {

/// One 5x7 glyph: seven rows, bit 4 is the leftmost column.
using Glyph = std::array<std::uint8_t, 7>;

/// Glyph for `c` (uppercased); unknown characters give an empty glyph.
const Glyph& glyphFor(char c);

}  // namespace assets::detail
