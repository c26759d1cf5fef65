#pragma once
/// How an advertisement of the advertising service ended (values as the service reports them).
namespace eng {

enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace eng
