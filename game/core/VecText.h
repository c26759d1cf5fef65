#pragma once
#include <ostream>

#include "engine/math/Math.h"

/// A vector in a log line, written "(x, y, z)": `Log::warning("ball ", VecText{p})`.
struct VecText {
    const eng::Vec3& v;
};

inline std::ostream& operator<<(std::ostream& os, VecText p) {
    return os << '(' << p.v.x << ", " << p.v.y << ", " << p.v.z << ')';
}
