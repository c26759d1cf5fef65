#pragma once
/// Stored preferences: ints, floats and strings under text keys, in one file of the data folder.
/// Absent keys read 0 / empty. `save()` writes the file atomically; a corrupt file is logged
/// and read as empty (and left in place under a ".corrupt" name), never a crash.
#include <string>
#include <string_view>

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
    /// Flushes to disk; returns false (and logs) when the write failed.
    static bool save();
    /// (Re)reads the file of the current data folder.
    static void reload();
    /// The file name inside the data folder.
    static constexpr const char* kFileName = "prefs.json";
};

}  // namespace eng
