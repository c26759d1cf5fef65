/*
 * Opens a link kept in the settings: the value is fetched, given its scheme, checked character by
 * character and only then handed to the platform.
 */
#include "game/services/ServiceLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/services/Settings.h"

namespace servicelinks {

bool isUsableLink(std::string_view link) {
    if (link.empty()) return false;
    // Read as unsigned, since a signed char makes bytes from 0x80 up negative and they would fail
    // the 0x20 test.
    for (unsigned char c : link)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`') return false;
    return true;
}

bool openLinkSetting(std::string_view key, std::string_view feature, std::string_view scheme) {
    std::string link = eng::Settings::require(key, feature);
    // An empty value gets no scheme, or it would pass as a bare "mailto:".
    if (!link.empty() && !scheme.empty() && link.rfind(scheme, 0) != 0) link.insert(0, scheme);
    if (link.empty()) return false;
    if (!isUsableLink(link)) {
        eng::Log::warning(feature, ": setting \"", key, "\" is not a usable link (spaces, quotes or control characters); nothing opened");
        return false;
    }
    eng::Platform::openURL(link);
    return true;
}

}  // namespace servicelinks
