#pragma once
/// Compressed PNG files (zlib) for screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace assets {
struct Image;
}

namespace eng {

class PngWriter {
public:
    /// 8-bit RGBA PNG bytes of `image` (row 0 on top), deflate-compressed.
    static std::vector<uint8_t> encode(const assets::Image& image);
    /// Writes `image` to `path`; false (logged) when it cannot.
    static bool write(const std::string& path, const assets::Image& image);
};

}  // namespace eng
