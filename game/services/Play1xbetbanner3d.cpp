/*
 * Shows the picture due at the current time, setting the texture only when the path changes.
 */
#include "game/services/Play1xbetbanner3d.h"

#include "engine/core/Engine.h"
#include "game/services/SponsorFrames.h"

void Play1xbetbanner3d::update() {
    eng::MeshRenderer* mesh = animatedTextureObj.get();
    // frameAt returns 0 for an empty list, so the list is checked before it is indexed.
    if (!mesh || animatedImages.empty()) return;
    const std::string& path = animatedImages[sponsorframes::frameAt(eng::Time::timeAsDouble(), animatedImages.size())];
    eng::Material& m = mesh->material();
    if (m.getTexture(eng::Material::kMainTexture) != path) m.setTexture(eng::Material::kMainTexture, path);
}
