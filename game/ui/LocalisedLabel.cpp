/*
 * Fills a text from its table once; later language changes leave it.
 */
#include "game/ui/LocalisedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void LocalisedLabel::awake() {
    auto* t = getComponent<eng::Text>();
    if (t && texts) t->setText(localised::pick(*texts));
}
