/*
 * Runs the server program as a child process and talks to it over HTTP. The constructor blocks
 * until the child has printed its first line or closed its output, and running() then tells
 * whether a process and a port were obtained. stop() may be called early, because it resets the
 * process id and the destructor's second call then does nothing.
 */
#pragma once
// A real tt-stadium-server started by a test on 127.0.0.1 with port 0: the port is read from
// the first line of its stdout. Stopped (SIGTERM, then waited for) on destruction.
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace economy_test {

class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0) return;
        std::vector<std::string> all = {TT_SERVER_EXE, "--port", "0"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // The pointers refer to the strings in `all`, which must stay unchanged until the spawn is
        // done.
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
        if (posix_spawn(&pid_, TT_SERVER_EXE, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // While the parent held this write end open, the read below would never see the end of the
        // pipe if the child exited without printing.
        close(out[1]);
        std::string line;
        char c;
        while (pid_ > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        port_ = line.empty() ? 0 : std::stoi(line);
    }
    ~ServerProcess() { stop(); }
    // A copy would hold the same process id and stop the child under the other object.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        // Waiting collects the exit status, so the child is really gone when stop() returns.
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    bool running() const { return pid_ > 0 && port_ > 0; }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    /// Moves the server's clock (loopback admin route); the reply is the new time, "" on failure.
    std::string admin(const std::string& form) const {
        httplib::Client client("127.0.0.1", port_);
        auto res = client.Post("/admin/clock", form, "application/x-www-form-urlencoded");
        return res && res->status == 200 ? res->body : std::string();
    }
    std::string get(const std::string& path, int* status = nullptr) const {
        httplib::Client client("127.0.0.1", port_);
        auto res = client.Get(path.c_str());
        // A status of 0 means that no reply came at all.
        if (status) *status = res ? res->status : 0;
        return res ? res->body : std::string();
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace economy_test
