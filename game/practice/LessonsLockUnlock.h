#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
struct Sprite;
}  // namespace eng

/// The lesson menu's lock icon: [0] locked, [1] open, shown as the override picture of `Locking`.
class LessonsLockUnlock : public eng::Behaviour {
public:
    std::array<const eng::Sprite*, 2> lockUnlock{};
    eng::Ref<eng::Image> Locking;

    void Unlocked();
    void Locked();
};
