#pragma once
// Base of the render test suites: one private X server for the whole suite, and a test that
// skips with a clear message when Xvfb is not installed.
#include <gtest/gtest.h>

#include "XvfbDisplay.h"

namespace tt_test {

template <int Width, int Height>
class XvfbSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!XvfbDisplay::installed()) return;
        xvfb_ = new XvfbDisplay;
        started_ = xvfb_->start(Width, Height);
    }
    static void TearDownTestSuite() {
        delete xvfb_;
        xvfb_ = nullptr;
    }
    /// Call first in SetUp; return when `displayReady()` is false.
    void SetUp() override {
        if (!XvfbDisplay::installed()) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb); render tests need it";
        ASSERT_TRUE(started_) << xvfb_->error();
    }
    bool displayReady() const { return !IsSkipped() && !HasFatalFailure(); }

private:
    static inline XvfbDisplay* xvfb_ = nullptr;
    static inline bool started_ = false;
};

}  // namespace tt_test
