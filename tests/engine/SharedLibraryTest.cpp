// Libraries opened at first use: a missing one or a missing symbol is a reason, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SharedLibrary.h"

namespace {

using eng::SharedLibrary;

// Names are tried in order until one loads, so the missing one in front does not fail the call.
// The test needs zlib on the machine.
TEST(SharedLibrary, OpensTheFirstNameThatLoadsAndBindsItsFunctions) {
    SharedLibrary lib;
    ASSERT_TRUE(lib.open({"libtt-no-such-library.so.9", "libz.so.1"})) << lib.error();
    const char* (*version)() = nullptr;
    ASSERT_TRUE(lib.bind(version, "zlibVersion")) << lib.error();
    // Calling through the pointer shows that it was bound to the real function, whose version text
    // begins with zlib's major number.
    EXPECT_EQ(version()[0], '1');
}

TEST(SharedLibrary, MissingLibrariesAndSymbolsAreNamedInTheError) {
    SharedLibrary none;
    EXPECT_FALSE(none.open({"libtt-no-such-library.so.9", "libtt-nor-this.so.1"}));
    EXPECT_NE(none.error().find("libtt-no-such-library.so.9"), std::string::npos) << none.error();
    EXPECT_NE(none.error().find("libtt-nor-this.so.1"), std::string::npos) << none.error();
    void (*fn)() = nullptr;
    // Binding on a library that did not open fails and leaves the pointer null.
    EXPECT_FALSE(none.bind(fn, "zlibVersion"));
    EXPECT_EQ(fn, nullptr);

    SharedLibrary z;
    ASSERT_TRUE(z.open({"libz.so.1"}));
    EXPECT_FALSE(z.bind(fn, "tt_not_in_zlib"));
    EXPECT_EQ(fn, nullptr);
    EXPECT_NE(z.error().find("tt_not_in_zlib"), std::string::npos) << z.error();
}

}  // namespace
