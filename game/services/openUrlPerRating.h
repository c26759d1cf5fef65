#pragma once
#include "engine/core/Behaviour.h"
#include "game/services/userrating.h"

/// The submit button: 4 or 5 stars open the game's store page (the Chinese one for
/// "Chinese (Simplified)"), 1 to 3 open nothing.
class openUrlPerRating : public eng::Behaviour {
public:
    eng::Ref<userrating> userRatingScript;
    openUrlPerRating();
    void OpenUrlPerRating();

    /// The store-page setting for a language.
    static const char* storePageKey(const std::string& language);
};
