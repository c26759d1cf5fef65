#pragma once
/// The UI module in one include: canvases, rect transforms, images, texts, buttons,
/// click detection, pointer hooks and scene helpers.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace eng::ui {

/// A root object with a Canvas (overlay), its RectTransform and an enabled GraphicRaycaster.
GameObject* createCanvas(std::string name, int sortingOrder = 0);
/// A child UI object with a RectTransform at `anchoredPosition` of `size` (layout units).
GameObject* createElement(std::string name, Transform& parent, Vec2 anchoredPosition = {}, Vec2 size = {100, 100});
/// An object with the EventSystem (one per scene).
GameObject* createEventSystem(std::string name = "EventSystem");

}  // namespace eng::ui
