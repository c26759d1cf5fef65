#pragma once
namespace eng {

/// How a rigid body finds contacts. The continuous modes sweep the body along its motion in
/// each step, so a small fast body cannot pass through thin geometry between two steps.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

}  // namespace eng
