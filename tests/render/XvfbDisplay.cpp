/*
 * Runs Xvfb as a child process and makes it the DISPLAY of this process. Starting picks a free
 * display number, forks, and polls for the server's socket; if the child dies or stays silent, the
 * next number is tried. Once the socket appears, the child's pid and the former DISPLAY are kept
 * so that stopping can end the child and put the variable back.
 */
#include "XvfbDisplay.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tt_test {

bool XvfbDisplay::installed() {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (access((std::string(dir) + "Xvfb").c_str(), X_OK) == 0) return true;
    return false;
}

bool XvfbDisplay::start(int width, int height) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A display is free when neither its lock file nor its socket exists.
    for (int n = 90 + static_cast<int>(getpid() % 400); n < 1000; ++n) {
        // The search starts between 90 and 489 depending on the pid, so test processes running
        // side by side tend to begin apart: pid 1234 starts at 124.
        if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock", ec) ||
            fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ec))
            continue;
        std::string disp = ":" + std::to_string(n);
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        pid_t pid = fork();
        if (pid == 0) {
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, 1);
            dup2(devnull, 2);
            execl("/usr/bin/Xvfb", "Xvfb", disp.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
                  static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit skips the exit handlers and stdio buffers copied
            // from the parent.
            _exit(127);
        }
        if (pid < 0) {
            error_ = "fork failed";
            return false;
        }
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        // Up to 200 polls 25 ms apart, so about five seconds per display number.
        for (int i = 0; i < 200; ++i) {
            if (fs::exists(socket, ec)) {
                pid_ = pid;
                display_ = n;
                const char* old = std::getenv("DISPLAY");
                hadDisplay_ = old != nullptr;
                if (old) oldDisplay_ = old;
                setenv("DISPLAY", disp.c_str(), 1);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return true;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) break;  // lost a race for this number
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (kill(pid, 0) == 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    error_ = "Xvfb did not start on any free display";
    return false;
}

void XvfbDisplay::stop() {
    if (pid_ <= 0) return;
    // Waiting after the signal reaps the child, and resetting pid_ makes a second call, such as
    // the destructor's, do nothing.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (hadDisplay_) setenv("DISPLAY", oldDisplay_.c_str(), 1);
    else unsetenv("DISPLAY");
}

}  // namespace tt_test
