#pragma once
/// Where the player is, for the sponsor's links and its regional restriction: pure rules.
#include <array>
#include <string>
#include <string_view>

namespace countrycode {

/// Countries where the sponsor's gambling banners are removed, compared exactly as written and
/// in this order. "GB" stands beside "UK": the United Kingdom's code is "GB" everywhere a
/// device or a locale reports one, so "UK" alone would never match it.
inline constexpr std::array<std::string_view, 16> kRestricted = {"US", "UK", "GB", "AU", "NZ", "NL", "IT", "FR",
                                                                 "PL", "ES", "AR", "CA", "BE", "UA", "DE", "HK"};
/// The two codes that get the India/Turkey link.
inline constexpr std::array<std::string_view, 2> kIndiaTurkey = {"IN", "TR"};

bool isRestricted(std::string_view code);
bool isIndiaOrTurkey(std::string_view code);

/// The territory of a POSIX locale name: "de_DE.UTF-8" -> "DE", "pt_BR@x" -> "BR"; "" for
/// "C", "POSIX" or a name without two capital letters after the underscore.
std::string territoryOfLocale(std::string_view locale);

/// The country code: the `country` setting as written when set, else the territory of the first
/// set of LC_ALL, LC_MESSAGES and LANG (the variable that decides the locale decides it, even
/// when it names no territory), else "".
std::string resolve(std::string_view setting, std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

/// `resolve` on this process's setting and environment.
std::string detect();

}  // namespace countrycode
