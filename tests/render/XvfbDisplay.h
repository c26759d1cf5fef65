#pragma once
// A private X server for render tests: started on a free display number, stopped at the end.
#include <string>
#include <sys/types.h>

namespace tt_test {

class XvfbDisplay {
public:
    ~XvfbDisplay() { stop(); }
    /// True when the Xvfb program is installed.
    static bool installed();
    /// Starts Xvfb and points DISPLAY at it; false (with `error()`) on failure.
    bool start(int width = 1280, int height = 720);
    void stop();
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    int display_ = -1;
    std::string error_;
    std::string oldDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace tt_test
