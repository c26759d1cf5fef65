#pragma once
/// Which legend opponent a scene runs, read from its name. The paddle counts only the normal
/// legend scenes; the return plane counts the easy ones too.
#include <string_view>

struct LegendFlags {
    bool Oken = false;
    bool Grolt = false;
    bool Vorn = false;
    bool Lustro = false;
    bool Brisko = false;

    /// Flags for `sceneName` (exact, case-sensitive); with `countEasy` the " E" scenes count too.
    static LegendFlags fromScene(std::string_view sceneName, bool countEasy);
    /// Flags of the running scene.
    static LegendFlags ofActiveScene(bool countEasy);

    /// Writes the five flags onto the fields of the same names of a behaviour that keeps them.
    template <class T>
    void copyTo(T& t) const {
        t.Oken = Oken;
        t.Grolt = Grolt;
        t.Vorn = Vorn;
        t.Lustro = Lustro;
        t.Brisko = Brisko;
    }
};
