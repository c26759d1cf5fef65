#pragma once
/// Resources by path ("Sprites/Lock", "Sounds/TableBounce"): filled by generators, loaded by
/// game code. Generators run lazily on first load.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"

namespace eng {

class Resources {
public:
    template <class T> static void add(const std::string& path, std::shared_ptr<T> value) {
        addRaw(path, &key<T>, std::static_pointer_cast<void>(std::move(value)));
    }
    template <class T> static void addGenerator(const std::string& path, std::function<std::shared_ptr<T>()> gen) {
        addGeneratorRaw(path, &key<T>, [g = std::move(gen)]() { return std::static_pointer_cast<void>(g()); });
    }
    /// The resource at `path` of type T, or nullptr (logged) when there is none.
    template <class T> static T* load(std::string_view path) {
        return static_cast<T*>(loadRaw(path, &key<T>));
    }
    template <class T> static std::shared_ptr<T> loadShared(std::string_view path) {
        return std::static_pointer_cast<T>(loadSharedRaw(path, &key<T>));
    }
    static bool has(std::string_view path);
    static void clear();

private:
    template <class T> static inline const char key = 0;
    static void addRaw(const std::string& path, const void* type, std::shared_ptr<void> value);
    static void addGeneratorRaw(const std::string& path, const void* type, std::function<std::shared_ptr<void>()> gen);
    static void* loadRaw(std::string_view path, const void* type);
    static std::shared_ptr<void> loadSharedRaw(std::string_view path, const void* type);
};

}  // namespace eng
