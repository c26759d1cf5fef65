/*
 * Draws the statistics plot from the report's data and writes it as a PNG with the encoder chosen
 * at build time.
 */
#include "app/StatsPng.h"

#include <cstdio>

#include "scenes/StatsPlot.h"
#ifdef TT_STATS_PNG_COMPRESSED
#include "engine/desktop/PngWriter.h"
#endif

namespace app {

bool writeStatsPng(const std::string& path) {
    const assets::Image image = scenes::drawStatsPlot(scenes::statsPlotDataFromReport());
#ifdef TT_STATS_PNG_COMPRESSED
    const bool ok = eng::PngWriter::write(path, image);
#else
    const bool ok = assets::writeFile(path, assets::encodePng(image));
#endif
    if (!ok) std::fprintf(stderr, "tt-stadium: cannot write the statistics picture to \"%s\"\n", path.c_str());
    return ok;
}

int finishWithStatsPng(const std::string& path, int exitCode) {
    // A failed run keeps its own code and gets no picture: 2 stays 2.
    if (path.empty() || exitCode != 0) return exitCode;
    return writeStatsPng(path) ? 0 : 1;
}

}  // namespace app
