/*
 * Decodes a narrow kind of PNG, 8-bit RGBA without interlacing, and rejects the rest with a reason
 * in `error`. readStoredPng walks the chunks, checking CRCs and joining the IDAT payloads, then
 * unwraps the stored deflate blocks and compares the result with the trailing Adler-32. Last, it
 * drops the filter byte in front of each pixel row. The first check that fails ends the decode.
 */
#include "PngReader.h"

#include <cstring>

namespace assets::testing {

namespace {

// The bytes are widened to unsigned before shifting; as a plain int, a first byte of 0x80 or more
// would shift into the sign bit.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::uint32_t referenceCrc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t referenceAdler32(const std::uint8_t* data, std::size_t size) {
    std::uint64_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Reducing at every step keeps both sums below 65521, so they fit the two 16-bit halves of
        // the result. The single byte 1 gives a = 2, b = 2, hence 0x00020002.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return static_cast<std::uint32_t>((b << 16) | a);
}

std::optional<DecodedPng> readStoredPng(const std::vector<std::uint8_t>& bytes, std::string& error) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        error = "bad signature";
        return std::nullopt;
    }
    DecodedPng png;
    std::vector<std::uint8_t> idat;
    bool sawHeader = false, sawEnd = false;
    std::size_t pos = 8;
    while (pos + 12 <= bytes.size() && !sawEnd) {
        const std::uint32_t len = be32(&bytes[pos]);
        // The 12 bytes are length, type and CRC, four each. This must pass before the payload or
        // CRC is read.
        if (pos + 12 + len > bytes.size()) {
            error = "chunk runs past the end";
            return std::nullopt;
        }
        const std::string type(reinterpret_cast<const char*>(&bytes[pos + 4]), 4);
        const std::uint8_t* data = &bytes[pos + 8];
        // The CRC covers the type and the payload but not the length field.
        if (referenceCrc32(&bytes[pos + 4], len + 4) != be32(data + len)) {
            error = "bad CRC in " + type;
            return std::nullopt;
        }
        if (type == "IHDR") {
            // The length is tested first, which guards the reads of data[8] to data[12].
            if (len != 13 || data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0) {
                error = "unexpected IHDR";
                return std::nullopt;
            }
            png.width = static_cast<int>(be32(data));
            png.height = static_cast<int>(be32(data + 4));
            sawHeader = true;
        } else if (type == "IDAT") {
            idat.insert(idat.end(), data, data + len);
        } else if (type == "IEND") {
            sawEnd = true;
        }
        pos += 12 + len;
    }
    if (!sawHeader || !sawEnd || pos != bytes.size()) {
        error = "missing IHDR/IEND or trailing bytes";
        return std::nullopt;
    }
    // Six bytes are the two-byte header plus the Adler-32. A header of 0x78 0x01 passes: 0x7801 is
    // 30721 = 31 * 991, and the low nibble is 8.
    if (idat.size() < 6 || ((idat[0] << 8) | idat[1]) % 31 != 0 || (idat[0] & 0x0F) != 8) {
        error = "bad zlib header";
        return std::nullopt;
    }
    std::vector<std::uint8_t> raw;
    std::size_t z = 2;
    for (bool last = false; !last;) {
        if (z + 5 > idat.size()) {
            error = "truncated deflate block";
            return std::nullopt;
        }
        const std::uint8_t head = idat[z];
        last = head & 1;
        if ((head >> 1) != 0) {
            error = "not a stored block";
            return std::nullopt;
        }
        const unsigned len = idat[z + 1] | (idat[z + 2] << 8);
        const unsigned nlen = idat[z + 3] | (idat[z + 4] << 8);
        // The second length is the complement of the first: 5 is paired with 0xFFFA.
        if ((len ^ 0xFFFFu) != nlen || z + 5 + len > idat.size()) {
            error = "bad stored block length";
            return std::nullopt;
        }
        raw.insert(raw.end(), idat.begin() + static_cast<std::ptrdiff_t>(z + 5), idat.begin() + static_cast<std::ptrdiff_t>(z + 5 + len));
        z += 5 + len;
    }
    if (z + 4 != idat.size() || be32(&idat[z]) != referenceAdler32(raw.data(), raw.size())) {
        error = "bad Adler-32";
        return std::nullopt;
    }
    const std::size_t row = static_cast<std::size_t>(png.width) * 4;
    // Each row carries one extra filter byte, so a 2x3 image needs (8 + 1) * 3 = 27 bytes.
    if (raw.size() != (row + 1) * static_cast<std::size_t>(png.height)) {
        error = "wrong amount of image data";
        return std::nullopt;
    }
    for (int y = 0; y < png.height; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * (row + 1);
        if (raw[at] != 0) {
            error = "unexpected filter type";
            return std::nullopt;
        }
        png.rgba.insert(png.rgba.end(), raw.begin() + static_cast<std::ptrdiff_t>(at + 1),
                        raw.begin() + static_cast<std::ptrdiff_t>(at + 1 + row));
    }
    return png;
}

}  // namespace assets::testing
