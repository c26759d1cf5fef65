// Writes every sprite (PNG), every sound (WAV) and previews of the models
// into a folder, plus contact sheets, for looking at the art by eye.
//   tt_assets_dump <folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "MeshPreview.h"
#include "assets/Models.h"
#include "assets/Sounds.h"
#include "assets/Sprites.h"

using namespace assets;

namespace {

// Flattens a catalogue path into one file name, so "Sprites/Icon_A" becomes "Sprites_Icon_A" and
// needs no subfolder. Paths that differ only in slash, space or underscore end up with the same
// name. The parameter is a copy, so the caller's path keeps its slashes.
std::string fileNameFor(std::string path) {
    for (char& c : path)
        if (c == '/' || c == ' ') c = '_';
    return path;
}

// Lays the images out row by row in equal cells as large as the widest and the tallest image, each
// placed at its cell's top left corner. `columns` must be at least 1, since it divides. An empty
// list gives no rows and a strip 4 pixels high.
Image makeSheet(const std::vector<Image>& images, int columns, Colour background) {
    int cellW = 0, cellH = 0;
    for (const Image& i : images) {
        cellW = std::max(cellW, i.width);
        cellH = std::max(cellH, i.height);
    }
    // Rounds up so that a part-filled last row still gets its space: 13 images in 6 columns give
    // (13 + 5) / 6 = 3 rows.
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    Image sheet = makeImage(columns * (cellW + 4) + 4, rows * (cellH + 4) + 4, background);
    // With 6 columns, image 7 goes to column 1 of row 1, one cell in and one cell down from the 4
    // pixel margin.
    for (std::size_t k = 0; k < images.size(); ++k)
        blit(sheet, images[k], 4 + static_cast<int>(k) % columns * (cellW + 4), 4 + static_cast<int>(k) / columns * (cellH + 4));
    return sheet;
}

bool save(const std::filesystem::path& file, const Image& image) { return writeFile(file.string(), encodePng(image)); }

}  // namespace

int main(int argc, char** argv) {
    const std::string arg = argc > 1 ? argv[1] : "";
    const char* usage =
        "usage: %s <folder>\n"
        "Writes every sprite (PNG), sound (WAV) and model preview, with contact sheets, into <folder>.\n";
    // Tested before the argument count, so help also works with further arguments. It prints to
    // stdout and returns 0, while wrong usage prints to stderr and returns 2.
    if (arg == "--help" || arg == "-h") {
        std::printf(usage, argv[0]);
        return 0;
    }
    // One folder and nothing else; an unknown option is not taken for a folder name.
    if (argc != 2 || arg.empty() || arg[0] == '-') {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    const std::filesystem::path root = arg;
    // Creates the root as well when it is missing, and accepts folders that already exist, so a
    // dump can be repeated into the same place.
    std::filesystem::create_directories(root / "sprites");
    std::filesystem::create_directories(root / "sounds");
    std::filesystem::create_directories(root / "models");

    // Keeps each picture under its unflattened path, so the sheets below can match prefixes with a
    // slash and need not make the art again.
    std::vector<std::pair<std::string, Image>> sprites;
    for (auto& [path, make] : spriteCatalogue()) {
        sprites.emplace_back(path, make());
        if (!save(root / "sprites" / (fileNameFor(path) + ".png"), sprites.back().second)) return 1;
    }
    // Searching backwards from position 0 can only match at the start, so this is a starts-with
    // test. Sheets keep catalogue order and go into the root, beside the three folders.
    const auto sheetOf = [&](const std::string& prefix, int columns, const char* name) {
        std::vector<Image> picked;
        for (auto& [path, img] : sprites)
            if (path.rfind(prefix, 0) == 0) picked.push_back(img);
        save(root / (std::string("sheet_") + name + ".png"), makeSheet(picked, columns, rgb(0x3A4250)));
    };
    sheetOf("Sprites/Button_", 4, "buttons");
    sheetOf("Sprites/Icon_", 6, "icons");
    sheetOf("Sprites/Legend_", 6, "legends");
    sheetOf("Sprites/Lesson_", 3, "lessons");
    sheetOf("Sprites/Loading_", 2, "loading");
    sheetOf("Sprites/Paddle_", 6, "paddles");
    sheetOf("Sprites/Image_Fire_", 8, "fire");
    sheetOf("Sprites/MotionVector_", 10, "motion");

    for (auto& [name, make] : soundCatalogue()) {
        // Made once, so the printed length and levels describe the very samples that were written.
        const Pcm pcm = make();
        writeFile((root / "sounds" / (fileNameFor(name) + ".wav")).string(), encodeWav(pcm));
        std::printf("%-24s %6.3f s  peak %.3f  rms %.3f\n", name.c_str(), pcm.seconds(), peakLevel(pcm), rmsLevel(pcm));
    }

    Mesh court = makeTable();
    append(court, makeNet());
    appendTransformed(court, makeBall(), Affine::translation({0.3f, kTableTopY + 0.25f, -0.6f}));
    // The paddle joins the opponent in the opponent's own space, and the pair is then copied into
    // the court 1.9 along z. `opponent` itself stays at the origin, which the two close-up cameras
    // below rely on.
    Mesh opponent = makeOpponent(defaultOpponentLook());
    appendTransformed(opponent, makePaddle(PaddleKind::Base), opponentPaddleTransform());
    appendTransformed(court, opponent, Affine::translation({0.2f, 0, 1.9f}));
    // The camera braces hold eye, target and vertical field of view in degrees; the last two
    // numbers are the image's width and height.
    save(root / "models" / "court_player_view.png", tools::renderPreview(court, {{0, 1.55f, -2.9f}, {0, 0.9f, 0.6f}, 55}, 640, 400));
    save(root / "models" / "court_side_view.png", tools::renderPreview(court, {{3.2f, 1.6f, 0.3f}, {0, 0.8f, 0.3f}, 50}, 640, 400));
    save(root / "models" / "opponent_front.png", tools::renderPreview(opponent, {{0.2f, 1.3f, -2.2f}, {-0.05f, 1.0f, 0}, 45}, 400, 480));
    save(root / "models" / "opponent_side.png", tools::renderPreview(opponent, {{-2.4f, 1.2f, -0.4f}, {-0.1f, 0.95f, 0}, 45}, 400, 480));

    std::vector<Image> fronts, backs;
    for (PaddleKind kind : kAllPaddles) {
        const Mesh paddle = makePaddle(kind);
        fronts.push_back(tools::renderPreview(paddle, {{0.05f, 0.02f, 0.45f}, {0, -0.04f, 0}, 40}, 220, 300));
        backs.push_back(tools::renderPreview(paddle, {{-0.25f, 0.05f, -0.35f}, {0, -0.04f, 0}, 40}, 220, 300));
    }
    save(root / "models" / "paddles_front.png", makeSheet(fronts, 6, rgb(0x3A4250)));
    save(root / "models" / "paddles_back.png", makeSheet(backs, 6, rgb(0x3A4250)));

    // The finished court is appended to the shell, so changes to the court show in these pictures
    // too.
    Mesh stadium = makeStadiumShell();  // the crowd's cards take their look from a picture
    append(stadium, court);
    save(root / "models" / "stadium_player_view.png", tools::renderPreview(stadium, {{0, 2.2f, -6.0f}, {0, 1.5f, 6.0f}, 70}, 800, 450));
    save(root / "models" / "stadium_overview.png", tools::renderPreview(stadium, {{-13.0f, 16.0f, -18.0f}, {0, 1.0f, 2.0f}, 60}, 800, 450));
    // Each part is built afresh for counting, because `court` and `stadium` are already merged.
    // The opponent's figure leaves out the paddle.
    std::printf("triangles: table %zu, net %zu, ball %zu, opponent %zu, stadium shell %zu, crowd %zu\n",
                makeTable().triangleCount(), makeNet().triangleCount(), makeBall().triangleCount(),
                makeOpponent(defaultOpponentLook()).triangleCount(), makeStadiumShell().triangleCount(),
                makeCrowd().triangleCount());
    for (PaddleKind kind : kAllPaddles)
        std::printf("paddle %-10s %zu triangles\n", std::string(paddleStyle(kind).name).c_str(), makePaddle(kind).triangleCount());
    return 0;
}
