#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace sponsorframes {

inline constexpr double kPicturesPerSecond = 10.0;

/// ⌊10 t⌋ mod n for t seconds since start (0 for n = 0 or a negative or non-finite t).
size_t frameAt(double seconds, size_t count);

/// The sponsor's pictures from the "sponsorPictures" setting (resource paths separated by
/// commas; blanks dropped), or `fallback` when it is empty.
std::vector<std::string> picturePaths(const std::vector<std::string>& fallback);

}  // namespace sponsorframes
