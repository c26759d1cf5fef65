#pragma once
// Fixture scenes for the opponent: the shot fixture (ball, aim points, opponent paddle, return
// plane, scene marker) plus the pieces the opponent's behaviours touch, only as far as needed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Value.h"
#include "engine/physics/Physics.h"
#include "tests/game/core/ShotTestScene.h"

namespace opponent_test {

/// Counts the named operations it receives as messages.
class Inbox : public eng::Behaviour {
public:
    explicit Inbox(std::initializer_list<const char*> names) {
        for (const char* n : names) addOp(n, [this, n](const eng::Value&) { ++counts[n]; });
    }
    std::map<std::string, int> counts;
};

/// Remembers where the ball first touched this object.
class ContactRecorder : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& c) override {
        if (!touched && c.gameObject && c.gameObject->compareTag(tags::kPingPongBall)) {
            touched = true;
            where = c.gameObject->transform().position();
        }
    }
    bool touched = false;
    eng::Vec3 where;
};

/// Angle in degrees between a rotation and the one given by Euler angles.
inline float degreesFrom(const eng::Quat& q, const eng::Vec3& euler) {
    return eng::Quat::angle(q, eng::Quat::euler(euler));
}

/// A collision as the physics module reports it to the receiver, coming from `other`.
inline eng::Collision collisionWith(eng::GameObject& other) {
    eng::Collision c;
    c.gameObject = &other;
    c.collider = other.getComponent<eng::Collider>();
    c.rigidbody = other.getComponent<eng::Rigidbody>();
    c.transform = &other.transform();
    return c;
}

}  // namespace opponent_test
