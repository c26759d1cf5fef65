#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// A scene's loading page: on creation the menu animator shows it ("MenuInt" 3) and the
/// listener goes quiet; after 3 s the page's objects go, "MenuInt" 4 and the listener is back.
class LoadPageCaller : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> _animator;
    eng::Ref<eng::AudioListener> _audioListener;
    std::vector<eng::Ref<eng::GameObject>> gameobjects;
    static constexpr float kPageSeconds = 3.0f;

    LoadPageCaller();
    void awake() override;
    void LoadPageDone();
};
