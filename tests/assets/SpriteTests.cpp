/*
 * Checks the painted sprite catalogue: its paths, picture sizes, contents, animation steps and PNG
 * headers. Tests reach pictures through SpriteCache, a single shared instance that lists the
 * catalogue once and paints a picture when it is first requested. Pictures are compared by
 * meanAbsDifference, which shows whether frames move and whether members of a group differ. One
 * test also holds the table texture against the vertex colours of the table model, so the two must
 * change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "MeshChecks.h"
#include "assets/Models.h"
#include "assets/Sprites.h"

namespace assets {
namespace {

// Sprites are painted on first use and kept, so a test pays only for the
// pictures it looks at.
class SpriteCache {
public:
    // A function-local static, built on the first call, so the catalogue is read once and shared
    // by the tests in this process.
    static SpriteCache& instance() {
        static SpriteCache cache;
        return cache;
    }
    const std::vector<std::string>& paths() const { return paths_; }
    bool has(const std::string& path) const { return makers_.count(path) != 0; }
    // Later insertions do not move elements of a std::map, so callers may keep references and
    // pointers to the images, as the sequence and group tests do. A path outside the catalogue
    // makes at() throw.
    const Image& get(const std::string& path) {
        auto it = images_.find(path);
        if (it == images_.end()) it = images_.emplace(path, makers_.at(path)()).first;
        return it->second;
    }
    // Bypasses the kept images and paints again, which lets the determinism test compare two
    // separate runs.
    Image makeAgain(const std::string& path) const { return makers_.at(path)(); }

private:
    SpriteCache() {
        for (auto& [path, make] : spriteCatalogue()) {
            paths_.push_back(path);
            // emplace ignores a path that is already present, while paths_ records it again. The
            // uniqueness test therefore has to look at paths_, since the map would hide a
            // duplicate.
            makers_.emplace(path, make);
        }
    }
    std::vector<std::string> paths_;
    std::map<std::string, std::function<Image()>> makers_;
    std::map<std::string, Image> images_;
};

const Image& sprite(const std::string& path) { return SpriteCache::instance().get(path); }

// rfind with position 0 can match only at the start of the string, so this is a prefix test that
// does not search the whole path. Results keep catalogue order.
std::vector<std::string> pathsStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& p : SpriteCache::instance().paths())
        if (p.rfind(prefix, 0) == 0) out.push_back(p);
    return out;
}

// Average difference per channel byte, alpha included, on a scale of 0 to 255. Both images must
// have the same size, because the loop runs over the bytes of `a` and indexes `b` alike; an empty
// image would divide by zero. The callers compare pictures that share a path prefix, whose sizes
// HasEveryGroupTheMenusNeed checks.
double meanAbsDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int{a.rgba[i]} - int{b.rgba[i]});
    return sum / static_cast<double>(a.rgba.size());
}

TEST(SpriteCatalogue, PathsAreUniqueAndUnderSprites) {
    const auto& paths = SpriteCache::instance().paths();
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
    for (const std::string& p : paths) EXPECT_EQ(p.rfind("Sprites/", 0), 0u) << p;
}

TEST(SpriteCatalogue, HoldsBothSequencesUnderThePathsTheirPlayersBuild) {
    // The players append the frame number's digits to one prefix below ten
    // and to another from ten on.
    const struct {
        const char* belowTen;
        const char* fromTen;
        int frames;
    } sequences[] = {
        {"Sprites/Image_Fire_ Loop_0000", "Sprites/Image_Fire_ Loop_000", kFireFrames},
        {"Sprites/MotionVector_01__0000", "Sprites/MotionVector_01__000", kMotionFrames},
    };
    // The loops below take their length from these constants, so without fixed values here a
    // shortened sequence would still pass.
    EXPECT_EQ(kFireFrames, 16);
    EXPECT_EQ(kMotionFrames, 60);
    const SpriteCache& cache = SpriteCache::instance();
    for (const auto& s : sequences)
        for (int i = 0; i < s.frames; ++i) {
            // Both prefixes lead to five digits: frame 3 gives "_0000" + "3" and frame 15 gives
            // "_000" + "15".
            const std::string path = (i < 10 ? s.belowTen : s.fromTen) + std::to_string(i);
            EXPECT_TRUE(cache.has(path)) << path;
        }
    EXPECT_TRUE(cache.has("Sprites/Image_Fire_ Loop_00015"));
    // One past the last frame must be absent, so the sequence cannot grow unnoticed.
    EXPECT_FALSE(cache.has("Sprites/Image_Fire_ Loop_00016"));
    EXPECT_EQ(fireFramePath(3), "Sprites/Image_Fire_ Loop_00003");
    EXPECT_EQ(motionFramePath(42), "Sprites/MotionVector_01__00042");
}

TEST(SpriteCatalogue, HasEveryGroupTheMenusNeed) {
    // Counts are exact, so adding or removing a sprite under one of these prefixes means changing
    // its row. A prefix also catches longer names that begin with it.
    const struct {
        const char* prefix;
        std::size_t count;
        int width, height;
    } groups[] = {
        {"Sprites/Button_", 8, kButtonWidth, kButtonHeight},
        {"Sprites/Icon_", 17, kIconSize, kIconSize},
        {"Sprites/GameBall_", 2, kMarkerSize, kMarkerSize},
        {"Sprites/ServeIndicator", 1, kMarkerSize, kMarkerSize},
        {"Sprites/Legend_", 12, kPortraitSize, kPortraitSize},
        {"Sprites/Lesson_", 9, kLessonWidth, kLessonHeight},
        {"Sprites/Loading_", 4, kLoadingWidth, kLoadingHeight},
        {"Sprites/Paddle_", 6, kPaddlePictureWidth, kPaddlePictureHeight},
        {"Sprites/TableTop", 1, kTableTextureWidth, kTableTextureHeight},
        {"Sprites/Image_Fire_ Loop_", 16, kFireSize, kFireSize},
        {"Sprites/MotionVector_01__", 60, kMotionWidth, kMotionHeight},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.prefix);
        const std::vector<std::string> paths = pathsStartingWith(g.prefix);
        EXPECT_EQ(paths.size(), g.count);
        for (const std::string& path : paths) {
            EXPECT_EQ(sprite(path).width, g.width) << path;
            EXPECT_EQ(sprite(path).height, g.height) << path;
        }
    }
    // Together with the count of 17 above and the uniqueness test, finding these 17 names means
    // there are no other icons.
    for (const char* icon : {"Pause", "Play", "Settings", "SoundOn", "SoundOff", "Music", "Back", "Home", "Lock", "Unlock",
                             "Cash", "Cookie", "Star", "Trophy", "Check", "Cross", "Gift"})
        EXPECT_TRUE(SpriteCache::instance().has(std::string("Sprites/Icon_") + icon)) << icon;
}

TEST(Sprites, EveryOneIsWellFormedAndNotBlank) {
    for (const std::string& path : SpriteCache::instance().paths()) {
        SCOPED_TRACE(path);
        const Image& img = sprite(path);
        ASSERT_GT(img.width, 0);
        ASSERT_GT(img.height, 0);
        // Stops the test on a wrong buffer size, because the loop below reads four bytes at a
        // time.
        ASSERT_EQ(img.rgba.size(), static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4);
        std::size_t visible = 0;
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
            if (img.rgba[i + 3] > 0) ++visible;
            // Packs the four channels into one key, so pixels that differ only in alpha count as
            // different colours.
            colours.insert(std::uint32_t{img.rgba[i]} << 24 | std::uint32_t{img.rgba[i + 1]} << 16 |
                           std::uint32_t{img.rgba[i + 2]} << 8 | img.rgba[i + 3]);
        }
        // Requires more than a twentieth of the pixels to be at least partly opaque. For a 100x100
        // picture, 40000 / 4 / 20 = 500, so at least 501.
        EXPECT_GT(visible, img.rgba.size() / 4 / 20) << "almost nothing drawn";
        // This one sprite may be a flat fill, though it must still pass the visibility check
        // above.
        if (path != "Sprites/White") {
            EXPECT_GT(colours.size(), 2u) << "a flat fill";
        }
    }
}

TEST(Sprites, GeneratorsAreDeterministic) {
    for (const std::string& path : SpriteCache::instance().paths()) {
        // Keeps only frames whose number ends in 0, which is 6 of the 60: 0, 10, 20, 30, 40 and
        // 50.
        if (path.find("MotionVector") != std::string::npos && path.back() != '0') continue;  // a sample of the clip is enough
        EXPECT_EQ(SpriteCache::instance().makeAgain(path).rgba, sprite(path).rgba) << path;
    }
}

TEST(Sprites, SequenceFramesMoveAndTheFireLoops) {
    const auto frames = [&](auto pathOf, int n) {
        std::vector<const Image*> out;
        // Stores addresses of cached images; they stay valid because painting further frames does
        // not move those already kept.
        for (int i = 0; i < n; ++i) out.push_back(&sprite(pathOf(i)));
        return out;
    };
    const auto fire = frames(fireFramePath, kFireFrames);
    const auto motion = frames(motionFramePath, kMotionFrames);
    // Collects the largest step between neighbouring fire frames. The wrap from last to first may
    // exceed it by a quarter: with a largest step of 8, a difference of up to 10 passes.
    double maxStep = 0;
    for (std::size_t i = 0; i + 1 < fire.size(); ++i) {
        const double d = meanAbsDifference(*fire[i], *fire[i + 1]);
        EXPECT_GT(d, 0.5) << "fire frame " << i << " repeats";
        maxStep = std::max(maxStep, d);
    }
    // Wrapping from the last frame to the first is no bigger a jump than any other step.
    EXPECT_LE(meanAbsDifference(*fire.back(), *fire.front()), maxStep * 1.25);
    // The clip is held to a much lower threshold than the fire, and its wrap from last frame to
    // first is not tested.
    for (std::size_t i = 0; i + 1 < motion.size(); ++i)
        EXPECT_GT(meanAbsDifference(*motion[i], *motion[i + 1]), 0.05) << "motion frame " << i << " repeats";
}

TEST(Sprites, PicturesOfAGroupAreTellApart) {
    for (const char* prefix : {"Sprites/Legend_", "Sprites/Lesson_", "Sprites/Paddle_", "Sprites/Icon_", "Sprites/Button_", "Sprites/Loading_"}) {
        std::vector<std::pair<std::string, const Image*>> group;
        for (const std::string& path : pathsStartingWith(prefix)) group.emplace_back(path, &sprite(path));
        // Starting j after i compares each pair once and never a picture with itself; the 17 icons
        // make 136 pairs.
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                EXPECT_GT(meanAbsDifference(*group[i].second, *group[j].second), 3.0) << group[i].first << " vs " << group[j].first;
    }
}

TEST(Sprites, TableTextureAgreesWithTheTableModel) {
    const Image& tex = sprite("Sprites/TableTop");
    const Mesh table = makeTable();
    // Sample the texture where the model's top vertices put their UVs, nudged
    // into each cell, and compare with the vertex colours.
    const auto texel = [&](float x, float z) {
        // Maps table coordinates to texture coordinates. x runs left to right from -kTableWidth /
        // 2, while z is flipped: the +z end of the table is v = 0, the first row of the picture.
        const float u = (x + kTableWidth / 2) / kTableWidth, v = (kTableLength / 2 - z) / kTableLength;
        // A point on the far edge has u or v equal to 1, which would index one past the last
        // texel; the clamp brings it back to the last column or row.
        return getPixel(tex, std::min(tex.width - 1, static_cast<int>(u * static_cast<float>(tex.width))),
                        std::min(tex.height - 1, static_cast<int>(v * static_cast<float>(tex.height))));
    };
    const std::pair<float, float> points[] = {{-0.4f, -0.7f}, {0.5f, 1.0f},   {-0.757f, 0.0f}, {0.757f, 0.5f},
                                              {0.3f, -1.365f}, {0.0f, 0.4f},  {0.05f, 0.4f},   {-0.2f, 1.362f}};
    for (auto [x, z] : points) {
        const std::optional<Colour> model = testing::surfaceColourAt(table, x, z, kTableTopY);
        // Stops the test if no surface is found at the point, since the optional is dereferenced
        // below.
        ASSERT_TRUE(model.has_value());
        const Colour c = texel(x, z);
        // Only white against not white is compared, by a mean channel value above 0.8. The model
        // and the texture may differ in shade, but the white areas must fall in the same places.
        const bool modelWhite = (model->r + model->g + model->b) / 3 > 0.8f;
        const bool textureWhite = (c.r + c.g + c.b) / 3 > 0.8f;
        EXPECT_EQ(textureWhite, modelWhite) << x << "," << z;
    }
}

TEST(Sprites, EncodeAsPngOfTheRightSize) {
    for (const char* path : {"Sprites/Icon_Settings", "Sprites/Legend_01", "Sprites/Image_Fire_ Loop_00003"}) {
        const Image& img = sprite(path);
        const std::vector<std::uint8_t> png = encodePng(img);
        // 33 bytes are the 8-byte signature plus the whole IHDR chunk: 4 for length, 4 for type,
        // 13 of data and 4 of CRC. Passing this keeps the reads below in range.
        ASSERT_GT(png.size(), 33u);
        const auto be32 = [&](std::size_t at) {
            return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 | std::uint32_t{png[at + 2]} << 8 | png[at + 3];
        };
        // Width starts at byte 16, after the signature (8), chunk length (4) and type (4); height
        // follows at 20.
        EXPECT_EQ(be32(16), static_cast<std::uint32_t>(img.width)) << path;
        EXPECT_EQ(be32(20), static_cast<std::uint32_t>(img.height)) << path;
    }
}

}  // namespace
}  // namespace assets
