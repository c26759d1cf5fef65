/*
 * Works out a country code and tests codes against the sponsor's lists. detect gathers the setting
 * and the environment, resolve picks the source that decides, and territoryOfLocale cuts the code
 * out of a locale name.
 */
#include "game/services/CountryCode.h"

#include <algorithm>
#include <cstdlib>

#include "engine/services/Settings.h"

namespace countrycode {

namespace {
bool upper(char c) { return c >= 'A' && c <= 'Z'; }
std::string_view env(const char* name) {
    const char* v = std::getenv(name);
    // getenv gives null for an unset variable, and a string_view must not be built from null.
    return v ? std::string_view(v) : std::string_view();
}
}  // namespace

bool isRestricted(std::string_view code) { return std::find(kRestricted.begin(), kRestricted.end(), code) != kRestricted.end(); }
bool isIndiaOrTurkey(std::string_view code) {
    return std::find(kIndiaTurkey.begin(), kIndiaTurkey.end(), code) != kIndiaTurkey.end();
}

std::string territoryOfLocale(std::string_view locale) {
    const size_t us = locale.find('_');
    // Two characters must follow the underscore: "de_DE" has it at 2 and size 5, which passes,
    // while "de_D" with size 4 does not.
    if (us == std::string_view::npos || locale.size() < us + 3) return {};
    const std::string_view t = locale.substr(us + 1, 2);
    if (!upper(t[0]) || !upper(t[1])) return {};
    // "de_DEU" is not a two-letter territory.
    if (locale.size() > us + 3) {
        const char next = locale[us + 3];
        if (next != '.' && next != '@') return {};
    }
    return std::string(t);
}

std::string resolve(std::string_view setting, std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    if (!setting.empty()) return std::string(setting);
    for (std::string_view v : {lcAll, lcMessages, lang})
        if (!v.empty()) return territoryOfLocale(v);
    return {};
}

std::string detect() {
    return resolve(eng::Settings::getString(eng::Settings::kCountry), env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

}  // namespace countrycode
