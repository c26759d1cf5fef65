/*
 * Opens the support address setting through the shared link opener, with a mailto prefix.
 */
#include "game/services/urltoemail.h"

#include "engine/services/Settings.h"
#include "game/services/ServiceLinks.h"

urltoemail::urltoemail() { TT_OP(urltoemail, UrlToEmail); }

void urltoemail::UrlToEmail() { servicelinks::openLinkSetting(eng::Settings::kSupportEmail, "Support e-mail", "mailto:"); }
