#pragma once
/// Stored preferences: ints, floats and strings under text keys, in one file of the data folder.
/// Absent keys read 0 / empty. `save()` writes the file atomically.
///
/// Loading never loses the player's file: one that cannot be read (permissions) is left as it is,
/// the defaults are used and nothing is saved over it in this run; one that is not a preferences
/// document (damaged, a folder or FIFO, oversized) is moved aside under a unique
/// "prefs.json.corrupt-<UTC time>" name; a single entry of the wrong type or out of range is
/// dropped alone. Each case writes one log line.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Prefs {
public:
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0.0f);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    /// Flushes to disk; returns false (and logs) when the write failed or the file on disk could
    /// not be read at load and so must not be replaced.
    static bool save();
    /// (Re)reads the file of the current data folder.
    static void reload();
    /// The file name inside the data folder.
    static constexpr const char* kFileName = "prefs.json";
    /// Suffix of a file moved aside, followed by the time it was moved.
    static constexpr const char* kAsideSuffix = ".corrupt-";

    /// The file format: {"key": {"i": 3}}, {"f": 0.5} or {"s": "text"}.
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// The entries of a preferences document into `out`. False (reason in `why`) when `text` is
    /// not one at all; single unusable entries (wrong type, integer beyond 32 bits, float beyond
    /// the float range) are left out, each described in `rejected`.
    static bool decode(std::string_view text, Values& out, std::vector<std::string>& rejected, std::string& why);
    /// The document for `values`; always one that `decode` reads back whole.
    static std::string encode(const Values& values);
};

}  // namespace eng
