#pragma once
/// Figures a run reports (the headless runner writes them as JSON): game code adds counters,
/// series and texts; a scene that has nothing more to show marks the run done.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class RunReport {
public:
    static void add(std::string_view counter, double amount = 1.0);
    static void set(std::string_view key, double value);
    static void append(std::string_view series, double value);
    static void setText(std::string_view key, std::string_view text);
    /// Tells a runner without a time limit that the run can stop (a match finished, ...).
    static void markDone(std::string_view why);
    static bool done();
    static void clear();

    static const std::map<std::string, double, std::less<>>& numbers();
    static const std::map<std::string, std::vector<double>, std::less<>>& series();
    static const std::map<std::string, std::string, std::less<>>& texts();
};

}  // namespace eng
