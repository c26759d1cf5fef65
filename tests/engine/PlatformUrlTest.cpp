// Opening a URL: only web, mail and store links, and the link reaches the system opener as one
// argument, never through a shell. A stand-in "xdg-open" on the PATH writes what it was given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace {

class OpenUrl : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("tt-openurl-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        out = dir / "args.txt";
        const auto opener = dir / "xdg-open";
        // Writes its argument count, then each argument on its own line; touches a file that
        // would only appear if a shell ran the link.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" > \"" << (dir / "args.tmp").string() << "\"\n"
                              << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" << (dir / "args.tmp").string() << "\"; done\n"
                              << "mv \"" << (dir / "args.tmp").string() << "\" \"" << out.string() << "\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
        eng::Log::setEcho(false);
        eng::Platform::setOpenUrlEnabled(true);
    }
    void TearDown() override {
        eng::Platform::setOpenUrlEnabled(false);
        ::setenv("PATH", oldPath.c_str(), 1);
        std::filesystem::remove_all(dir);
    }
    std::string waitForArgs() {
        for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::filesystem::path dir, out;
    std::string oldPath;
};

TEST_F(OpenUrl, AHostileLinkArrivesAsOneArgumentAndIsNeverInterpreted) {
    const std::string marker = (dir / "pwned").string();
    const std::string hostile = "https://x.test/a b\";touch " + marker + ";'$(touch " + marker + ")`touch " + marker + "`";
    eng::Platform::openURL(hostile);
    EXPECT_EQ(waitForArgs(), "1\n" + hostile + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(OpenUrl, OtherSchemesAreRefusedWithOneLine) {
    eng::Log::clear();
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-x https://x.test", ""}) eng::Platform::openURL(bad);
    EXPECT_EQ(eng::Log::warningCount(), 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
