/*
 * Works out which sponsor picture is due at a given time and reads the list of pictures from the
 * settings.
 */
#include "game/services/SponsorFrames.h"

#include <cmath>

#include "engine/services/Settings.h"

namespace sponsorframes {

size_t frameAt(double seconds, size_t count) {
    if (count == 0 || !std::isfinite(seconds) || seconds < 0) return 0;
    // With 4 pictures at 2.35 seconds, 23.5 is floored to 23 and 23 mod 4 gives picture 3.
    return static_cast<size_t>(std::floor(kPicturesPerSecond * seconds)) % count;
}

std::vector<std::string> picturePaths(const std::vector<std::string>& fallback) {
    const std::string text = eng::Settings::getString(eng::Settings::kSponsorPictures);
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        std::string item = text.substr(from, comma - from);
        const size_t a = item.find_first_not_of(" \t"), b = item.find_last_not_of(" \t");
        if (a != std::string::npos) out.push_back(item.substr(a, b - a + 1));
        // After the last item this is one past the size, which ends the loop.
        from = comma + 1;
    }
    return out.empty() ? fallback : out;
}

}  // namespace sponsorframes
