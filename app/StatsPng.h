#pragma once
/// --stats-png: the match statistics of the run as a PNG, written when a headless run ends.
#include <string>

namespace app {

/// Writes the picture; false (printed) when it cannot.
bool writeStatsPng(const std::string& path);
/// `exitCode` of the run, or 1 when a PNG was asked for and could not be written.
int finishWithStatsPng(const std::string& path, int exitCode);

}  // namespace app
