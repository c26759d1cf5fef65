/*
 * Gathers named numbers, series and texts in one process-wide state, together with a flag that
 * says the run is done. Writers create a name on first use, and the readers return references to
 * the live maps, not copies.
 */
#include "engine/core/RunReport.h"

namespace eng {

namespace {
struct ReportState {
    std::map<std::string, double, std::less<>> numbers;
    std::map<std::string, std::vector<double>, std::less<>> series;
    std::map<std::string, std::string, std::less<>> texts;
    bool done = false;
};
ReportState& state() {
    static ReportState s;
    return s;
}
// A new name starts as 0 or empty, so add("hits", 2) called twice leaves 4. The lookup needs no
// temporary string; one is built only for a new key.
template <class M> auto& slot(M& map, std::string_view key) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(std::string(key), typename M::mapped_type{}).first;
    return it->second;
}
}  // namespace

void RunReport::add(std::string_view counter, double amount) { slot(state().numbers, counter) += amount; }
void RunReport::set(std::string_view key, double value) { slot(state().numbers, key) = value; }
void RunReport::append(std::string_view series, double value) { slot(state().series, series).push_back(value); }
void RunReport::setText(std::string_view key, std::string_view text) { slot(state().texts, key) = std::string(text); }
void RunReport::markDone(std::string_view why) {
    state().done = true;
    setText("doneBecause", why);
}
bool RunReport::done() { return state().done; }
// Also resets done; references handed out earlier stay valid and show the emptied maps.
void RunReport::clear() { state() = ReportState{}; }
const std::map<std::string, double, std::less<>>& RunReport::numbers() { return state().numbers; }
const std::map<std::string, std::vector<double>, std::less<>>& RunReport::series() { return state().series; }
const std::map<std::string, std::string, std::less<>>& RunReport::texts() { return state().texts; }

}  // namespace eng
