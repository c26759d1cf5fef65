#pragma once
#include <array>
#include <cstdint>

/// The amounts a fan letter can pay: one entry of each table, drawn independently.
namespace fanletter {
inline constexpr std::array<int32_t, 9> kCash = {1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
inline constexpr std::array<int32_t, 9> kCookies = {7, 8, 9, 10, 11, 12, 13, 14, 15};
}  // namespace fanletter
