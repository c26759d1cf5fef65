/*
 * Builds the shelf as one mesh of boxes centred on x = 0, standing on y = 0, with its back at
 * -depth.
 */
#include "assets/Shop.h"

#include "assets/Colour.h"

namespace assets {

Mesh makeShopShelf() {
    const Colour wood = rgb(0x9A6A3E), darkWood = rgb(0x5E3D22), backPanel = rgb(0x2B3350);
    const float w = kShelfHalfWidth, h = kShelfHeight, d = kShelfDepth;
    Mesh m;
    append(m, makeBoxBetween({-w, 0.0f, -d}, {w, h, -d + 0.03f}, backPanel));
    for (float x : {-w, w - 0.08f}) append(m, makeBoxBetween({x, 0.0f, -d}, {x + 0.08f, h, 0.0f}, darkWood));
    // The y values are the boards' top faces; each board hangs 0.04 below.
    for (float y : {0.2f, kShelfLowerBoard, kShelfUpperBoard})
        append(m, makeBoxBetween({-w, y - 0.04f, -d}, {w, y, 0.02f}, wood));
    append(m, makeBoxBetween({-w, h - 0.06f, -d}, {w, h, 0.02f}, darkWood));
    return m;
}

}  // namespace assets
