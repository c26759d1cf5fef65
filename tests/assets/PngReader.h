#pragma once

// Test-side PNG reader for what encodePng writes (RGBA8, zlib stored
// blocks). Written independently of the encoder: its own bitwise CRC and
// Adler, so an error in the library's tables cannot cancel out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assets::testing {

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Decodes `bytes`, or sets `error` and returns nothing.
std::optional<DecodedPng> readStoredPng(const std::vector<std::uint8_t>& bytes, std::string& error);

/// Reference CRC-32, one bit at a time.
std::uint32_t referenceCrc32(const std::uint8_t* data, std::size_t size);

/// Reference Adler-32, by the definition.
std::uint32_t referenceAdler32(const std::uint8_t* data, std::size_t size);

}  // namespace assets::testing
