/*
 * Shows one random loading picture, setting its tint and sprite before enabling the image so no
 * earlier picture appears.
 */
#include "game/ui/RandomLoadingImage.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void RandomLoadingImage::reveal() {
    eng::Image* img = _image.get();
    if (!img || LoadingSprites.empty()) {
        eng::Log::error("RandomLoadingImage on \"", name(), "\": no image or no loading pictures set up");
        return;
    }
    // The empty check above ensures there is a picture to pick.
    picked_ = LoadingSprites[static_cast<size_t>(eng::Random::range(0, static_cast<int>(LoadingSprites.size())))];
    img->color = Pink;
    img->sprite = picked_;
    img->setEnabled(true);
}
