#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// A copy of the board's text: the remote configuration's "LED_MSG". Subscribes and fetches on
/// creation and writes the value it has into its text once, after creation; a later value is
/// kept and shown when the scene is next created (the last good one is kept offline).
class RemoteLedMsg : public eng::Behaviour {
public:
    std::string _LedMsg;
    /// The board's second copy, written with the same text (set-up; may be empty).
    eng::Ref<eng::Text> mirror;

    RemoteLedMsg();
    void awake() override;
    void start() override;
    void SetString();
    /// After a fetch: a reply from the server without the key is reported.
    void onFetched(bool fromServer);

    static constexpr const char* kKey = "LED_MSG";
    /// Longer messages are not shown (a board line, not a document).
    static constexpr size_t kMaxBytes = 280;
    /// The board text for a configuration value: the value itself, or "" (with `tooLong` set)
    /// when it is longer than `kMaxBytes`.
    static std::string boardText(std::string_view value, bool& tooLong);

private:
    bool warnedTooLong_ = false;
};
