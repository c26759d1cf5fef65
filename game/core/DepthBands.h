#pragma once
#include "engine/math/Math.h"

/// Depth band of a point on the player's side: its distance from the centre marker
/// ("Empty_Centre") against the distances of the fore-front, front and back markers, and its
/// side of the front marker. The ball and the player's paddle are banded the same way.
struct DepthBands {
    /// Distances from the centre marker, metres.
    float front = 0.0f;
    float back = 0.0f;
    float foreFront = 0.0f;
    float point = 0.0f;
    /// Between the front and back markers.
    bool between = false;
    /// Between the fore-front and front markers.
    bool inFront = false;
    /// Beyond the back marker.
    bool behind = false;
    /// Right (+x) or left of the front marker; neither exactly on its x.
    bool right = false;
    bool left = false;

    /// Bands of `p` for the markers at `centre`, `frontAt`, `backAt` and `foreFrontAt`.
    static DepthBands measure(const eng::Vec3& centre, const eng::Vec3& frontAt, const eng::Vec3& backAt,
                              const eng::Vec3& foreFrontAt, const eng::Vec3& p) {
        DepthBands b;
        b.front = eng::Vec3::distance(centre, frontAt);
        b.back = eng::Vec3::distance(centre, backAt);
        b.foreFront = eng::Vec3::distance(centre, foreFrontAt);
        b.point = eng::Vec3::distance(centre, p);
        b.between = b.front < b.point && b.point < b.back;
        b.inFront = b.foreFront < b.point && b.point < b.front;
        b.behind = b.point > b.back;
        const float side = p.x - frontAt.x;
        b.right = side > 0.0f;
        b.left = side < 0.0f;
        return b;
    }
};
