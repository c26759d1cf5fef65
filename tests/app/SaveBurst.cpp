// tt-save-burst DIR [SAVES]: the game's own save path in a tight loop, for the crash and
// two-instance tests. Claims DIR as the game does, loads the profile, then saves again and again
// with every value one higher than the last loaded one, writing "b N" before and "a N" after
// each save (profile and preferences). SAVES 0 saves until killed; otherwise it then waits for
// its standard input to close. Exit 3 when DIR is in use, 1 when a save fails.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "game/core/Names.h"
#include "game/profile/Player.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tt-save-burst DIR [SAVES]\n");
        return 2;
    }
    const long saves = argc > 2 ? std::atol(argv[2]) : 0;
    eng::Log::setEcho(false);
    eng::Platform::setDataPath(argv[1]);
    std::string detail;
    if (eng::Platform::claimDataFolder(&detail) == eng::Platform::Claim::InUse) {
        std::fprintf(stderr, "in use by %s\n", detail.c_str());
        return 3;
    }
    eng::EngineConfig cfg;
    cfg.dataDir = argv[1];
    eng::Engine engine(cfg);
    engine.resetScene("Burst");
    eng::GameObject* holder = engine.scene().createGameObject("Saving");
    holder->setTag(tags::kSaving);
    Player* player = holder->addComponent<Player>();
    long n = std::max<long>(player->Money, eng::Prefs::getInt("burst"));
    for (long done = 0; saves == 0 || done < saves; ++done) {
        ++n;
        std::printf("b %ld\n", n);
        std::fflush(stdout);
        player->Money = static_cast<int32_t>(n);
        player->counts = static_cast<int32_t>(n);
        player->L1 = std::to_string(n);
        eng::Prefs::setInt("burst", static_cast<int>(n));
        if (!player->SavedPlayer() || !eng::Prefs::save()) return 1;
        std::printf("a %ld\n", n);
        std::fflush(stdout);
    }
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}
