#pragma once

/// The stroke a stroke quest counts.
enum class Quest { TopSpin = 0, StepAroundFH = 1, dropShot = 2 };
