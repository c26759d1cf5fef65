/*
 * Spawns a program with three pipes, lets the caller read its stdout by line, and finally drains
 * both outputs and collects the exit status. fill() does all the reading and sets a descriptor to
 * -1 at its end, which is how readLine() and wait() know a stream is over. A child that reads its
 * stdin to the end needs closeInput() before wait(), as run() does.
 */
#pragma once
// A program of the build started as a player or a script would start it, with pipes on its
// standard streams.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

class Child {
public:
    // `args` must hold at least the program, as a path: posix_spawn does not search PATH.
    explicit Child(const std::vector<std::string>& args) {
        int in[2], out[2], err[2];
        // Close-on-exec keeps the pipe ends out of the child except the three dup2 copies, which
        // lose the flag. Otherwise the child would hold the write end of its own stdin and never
        // see it end.
        if (::pipe2(in, O_CLOEXEC) || ::pipe2(out, O_CLOEXEC) || ::pipe2(err, O_CLOEXEC)) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_adddup2(&fa, err[1], 2);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
    }
    ~Child() {
        // Killed first so that wait() cannot hang on a program that would run on; wait() then
        // reaps it.
        if (pid_ > 0 && status_ == kRunning) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        for (int fd : {in_, out_, err_})
            if (fd >= 0) ::close(fd);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    /// The next line of its standard output, or false at its end (or after `timeoutMs`).
    bool readLine(std::string& line, int timeoutMs = 20000) {
        // One read may bring several lines, so the buffer is searched first. The timeout applies
        // to each read, not to the whole line, and a last line without a newline stays in
        // output().
        for (;;) {
            size_t nl = outBuf_.find('\n');
            if (nl != std::string::npos) {
                line = outBuf_.substr(0, nl);
                outBuf_.erase(0, nl + 1);
                return true;
            }
            if (!fill(out_, outBuf_, timeoutMs)) return false;
        }
    }
    void closeInput() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }
    void kill() { ::kill(pid_, SIGKILL); }
    /// Waits for the end and collects what is left of its output. The exit code, or 128 + signal.
    int wait() {
        if (status_ != kRunning) return status_;
        // Drained before waitpid, because a child blocked on a full pipe would never exit. poll
        // skips a descriptor of -1, so one stream may end before the other.
        while (out_ >= 0 || err_ >= 0) {
            pollfd p[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
            if (::poll(p, 2, 60000) <= 0) break;
            if (p[0].revents) fill(out_, outBuf_, 0);
            if (p[1].revents) fill(err_, errBuf_, 0);
        }
        int st = 0;
        ::waitpid(pid_, &st, 0);
        // SIGKILL is 9, so a killed child gives 137.
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        return status_;
    }
    /// Everything not yet read as lines.
    const std::string& output() const { return outBuf_; }
    const std::string& errors() const { return errBuf_; }

    /// Runs to the end.
    static int run(const std::vector<std::string>& args, std::string* out = nullptr, std::string* err = nullptr) {
        Child c(args);
        if (!c.started()) return -1;
        c.closeInput();
        int code = c.wait();
        if (out) *out = c.output();
        if (err) *err = c.errors();
        return code;
    }

private:
    // Outside every value wait() can store.
    static constexpr int kRunning = -1000;
    bool fill(int& fd, std::string& buf, int timeoutMs) {
        if (fd < 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char chunk[4096];
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) {
            ::close(fd);
            fd = -1;
            return false;
        }
        buf.append(chunk, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::string outBuf_, errBuf_;
    int status_ = kRunning;
};
