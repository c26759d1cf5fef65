/*
 * Keeps the board's message current with the remote configuration. awake reads the value at hand,
 * subscribes and fetches, and each result reads it again through onFetched. Only start copies
 * _LedMsg into the texts.
 */
#include "game/services/RemoteLedMsg.h"

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Text.h"

RemoteLedMsg::RemoteLedMsg() { TT_OP(RemoteLedMsg, SetString); }

std::string RemoteLedMsg::boardText(std::string_view value, bool& tooLong) {
    // The limit counts bytes, not letters: 280 passes and 281 does not, and a UTF-8 letter may
    // take several.
    tooLong = value.size() > kMaxBytes;
    return tooLong ? std::string() : std::string(value);
}

void RemoteLedMsg::awake() {
    eng::RemoteConfig& config = eng::RemoteConfig::get();
    SetString();
    // Subscribed before fetch so the reply finds a handler. Only a successful remote result counts
    // as coming from the server.
    config.subscribe([this](const eng::RemoteConfig::FetchResult& r) { onFetched(r.status == eng::RemoteConfig::Status::Success && r.origin == eng::RemoteConfig::Origin::Remote); }, this);
    config.fetch();
}

void RemoteLedMsg::SetString() {
    bool tooLong = false;
    const std::string value = eng::RemoteConfig::get().getString(kKey, "");
    _LedMsg = boardText(value, tooLong);
    if (tooLong && !warnedTooLong_) eng::Log::warning("Remote message: \"", kKey, "\" is ", value.size(), " bytes, over ", kMaxBytes, "; the board stays empty");
    // Stays true once set, so repeated reads warn only once per object.
    warnedTooLong_ = warnedTooLong_ || tooLong;
}

void RemoteLedMsg::onFetched(bool fromServer) {
    if (fromServer && !eng::RemoteConfig::get().hasKey(kKey))
        eng::Log::warning("Remote message: the configuration has no \"", kKey, "\"; the board stays empty");
    SetString();
}

void RemoteLedMsg::start() {
    if (auto* text = getComponent<eng::Text>()) text->text = _LedMsg;
    if (eng::Text* copy = mirror.get()) copy->text = _LedMsg;
}
