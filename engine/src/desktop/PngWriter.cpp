/*
 * Encodes an 8-bit RGBA image as a PNG in memory and saves it to disk. Pixels are filtered row by
 * row, deflated as one zlib stream and wrapped in chunks after the PNG signature. The write path
 * checks the image's size first, because encoding indexes rgba by width and height alone.
 */
#include "engine/desktop/PngWriter.h"

#include <zlib.h>

#include "assets/Image.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// PNG integers are big-endian: 258 is appended as 0, 0, 1, 2.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// The CRC covers the type and the data but not the length, so start is taken after the length is
// written.
void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = ::crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<uint32_t>(crc));
}
}  // namespace

std::vector<uint8_t> PngWriter::encode(const assets::Image& image) {
    const int w = image.width, h = image.height;
    std::vector<uint8_t> raw;
    // Each row takes one filter byte plus four bytes per pixel: a 3 by 2 image needs 2 * 13 = 26
    // bytes.
    raw.reserve(static_cast<size_t>(h) * (static_cast<size_t>(w) * 4 + 1));
    for (int y = 0; y < h; ++y) {
        // Filter "up" squeezes rendered frames far better than none.
        raw.push_back(2);
        const uint8_t* row = image.rgba.data() + static_cast<size_t>(y) * w * 4;
        const uint8_t* prev = y > 0 ? row - static_cast<size_t>(w) * 4 : nullptr;
        // The difference wraps modulo 256, as the filter requires: 5 below 250 is stored as 11.
        // The top row is taken against zeros.
        for (int i = 0; i < w * 4; ++i) raw.push_back(static_cast<uint8_t>(row[i] - (prev ? prev[i] : 0)));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    // Bit depth 8, colour type 6 (RGBA), standard compression and filtering, no interlace.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

bool PngWriter::write(const std::string& path, const assets::Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        Log::error("screenshot: nothing to write to \"", path, "\"");
        return false;
    }
    if (!assets::writeFile(path, encode(image))) {
        Log::error("screenshot: could not write \"", path, "\"");
        return false;
    }
    return true;
}

}  // namespace eng
