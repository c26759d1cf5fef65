#pragma once
#include <cstdint>

class Player;

/// The paddles of the shop: 1 the base paddle (always owned), 2 Vozivude, 3 LotusPink, 4 VAV,
/// 5 ZIZ, 6 VUV, with their prices and the profile field that says a paddle is owned.
namespace shopcatalogue {

inline constexpr int kPaddleCount = 6;
inline constexpr int kFirstForSale = 2;

/// Price of paddle `id` in cash / cookies as the buy buttons read it (ids up to 3 share the
/// first price; the base paddle is never sold).
int32_t cashPrice(int id);
int32_t cookiesPrice(int id);

/// The ownership field of paddle 2..6 (1 owned, 0 not yet bought), else nullptr.
int32_t* ownershipField(Player& profile, int id);
/// Whether the profile owns paddle `id` (the base paddle always).
bool owns(const Player& profile, int id);

}  // namespace shopcatalogue
