// Builds without the desktop back ends can still run headless.
#include <cstdio>

#include "app/RunOptions.h"

namespace app {

int runWindowed(const RunOptions&) {
    std::fprintf(stderr, "tt-stadium: this build has no window; run with --headless\n");
    return 2;
}

}  // namespace app
