/*
 * Fixed prices by paddle id, and one lookup from id to the profile field that records a purchase,
 * which `owns` reads too.
 */
#include "game/profile/ShopCatalogue.h"

#include "game/profile/Player.h"

namespace shopcatalogue {

int32_t cashPrice(int id) {
    if (id <= 3) return 10000;
    if (id == 4) return 12000;
    if (id == 5) return 24000;
    return 100000;
}

int32_t cookiesPrice(int id) {
    if (id <= 3) return 100;
    if (id == 4) return 120;
    if (id == 5) return 240;
    return 1000;
}

int32_t* ownershipField(Player& p, int id) {
    switch (id) {
        case 2: return &p.RevolverLocked;
        case 3: return &p.LotusPinkLocked;
        case 4: return &p.VAVLocked;
        case 5: return &p.ZIZLocked;
        case 6: return &p.VUVLocked;
        default: return nullptr;
    }
}

bool owns(const Player& profile, int id) {
    if (id == 1) return true;
    const int32_t* field = ownershipField(const_cast<Player&>(profile), id);
    return field && *field == 1;
}

}  // namespace shopcatalogue
