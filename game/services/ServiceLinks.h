#pragma once
/// Opening the links the game keeps in its settings (sponsor sites, store pages, support mail).
#include <string_view>

namespace servicelinks {

/// A link a setting may hold: not empty, no spaces, quotes, angle brackets, backslashes,
/// back-ticks or control characters (the platform also checks the scheme).
bool isUsableLink(std::string_view link);

/// Opens the link in setting `key` through the platform. An empty setting or one that is not a
/// usable link opens nothing and logs one line naming the key (never the value). True when
/// the platform was asked to open it. `scheme` ("mailto:") is put in front of a value that
/// does not start with it.
bool openLinkSetting(std::string_view key, std::string_view feature, std::string_view scheme = {});

}  // namespace servicelinks
