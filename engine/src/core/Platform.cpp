/*
 * Covers what the program needs from a Linux system: a data folder, file access, links and the
 * user's locale. One process-wide state holds the folder path, the lock on it and the links asked
 * for. Claiming the folder locks a file inside it and then clears temporaries left by interrupted
 * saves. Saves go through such a temporary and a rename, so readers of the target see the old
 * content or the new, not a mixture.
 */
#include "engine/core/Platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
struct PlatformState {
    std::string dataPath;
    std::string region;
    std::vector<std::string> opened;
    bool openUrlEnabled = false;
    // -1 while no folder is claimed; otherwise the descriptor that holds the lock, which must stay
    // open for as long as the claim lasts.
    int lockFd = -1;
    std::string lockedPath;
};
PlatformState& state() {
    static PlatformState s;
    return s;
}
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Used both to name temporaries and to find leftovers, so the two stay in step.
constexpr const char* kTempMarker = ".tmp-";

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    // Largest unit first and in UTC, so names sort by time and do not depend on the local zone.
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// The rename is only durable once the folder entry itself is on disk.
void syncFolder(const std::string& dir) {
    // The folder is empty for a bare file name such as "save.dat", which means the current one.
    // Failures are ignored because the rename has already happened.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A rename that never replaces an existing file; EEXIST when the target is taken.
int renameNoReplace(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // File systems without RENAME_NOREPLACE: only the owner of the folder writes there.
    struct stat st;
    // lstat does not follow links, so even a dangling symbolic link counts as taken.
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
}

// Temporary files of writers killed mid-save; only called while this process owns the folder.
void removeStaleTemporaries(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        bool temporary = name.find(kTempMarker) != std::string::npos ||
                         (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0);
        std::error_code typeEc;
        // symlink_status does not follow links either, so a link or folder with a matching name
        // stays.
        if (temporary && it->symlink_status(typeEc).type() == fs::file_type::regular) fs::remove(it->path(), typeEc);
    }
}
}  // namespace

const std::string& Platform::dataPath() {
    auto& s = state();
    // Chosen once and kept: the program's own variable first, then XDG_DATA_HOME, then
    // .local/share under HOME. Later changes to the environment have no effect while a path is
    // set.
    if (s.dataPath.empty()) {
        std::string p = envOr("TT_STADIUM_DATA_DIR");
        if (p.empty()) {
            std::string xdg = envOr("XDG_DATA_HOME");
            if (xdg.empty()) xdg = envOr("HOME") + "/.local/share";
            p = xdg + "/tt-stadium";
        }
        s.dataPath = p;
    }
    // Runs on each call, so a deleted folder is created again. An error is dropped here and shows
    // when a file in the folder is opened.
    std::error_code ec;
    std::filesystem::create_directories(s.dataPath, ec);
    return s.dataPath;
}

void Platform::setDataPath(std::string path) { state().dataPath = std::move(path); }

bool Platform::writeFileAtomic(const std::string& path, const std::string& bytes) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    // A unique name: two writers never rename each other's half-written file into place.
    std::string tmp = path + kTempMarker + "XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // write() may take fewer bytes than asked, so this tracks how far it got. EINTR means nothing
    // was written and the call is repeated.
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on a
    // partial file. close() stands left of && below so that it runs even when fsync failed.
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(dir);
    return true;
}

bool Platform::readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}

// The output is assigned only on Ok and the reason only on failure, so a failed read leaves the
// caller's old bytes alone.
Platform::ReadStatus Platform::readDataFile(const std::string& path, std::string& out, std::string* why,
                                            size_t maxBytes) {
    auto fail = [&](ReadStatus status, std::string reason) {
        if (why) *why = std::move(reason);
        return status;
    };
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return fail(ReadStatus::Missing, "no such file");
        return fail(ReadStatus::Unreadable, std::strerror(errno));
    }
    // Checked before opening: opening a FIFO blocks and a device may have effects.
    if (!S_ISREG(st.st_mode)) return fail(ReadStatus::NotAFile, "not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(ReadStatus::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
    // Non-blocking in case the path was swapped for a FIFO since the check.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return fail(ReadStatus::Missing, "no such file");
        return fail(ReadStatus::Unreadable, std::strerror(errno));
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ReadStatus::NotAFile, "not a regular file");
    }
    std::string bytes;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close() may change errno.
            int err = errno;
            ::close(fd);
            return fail(ReadStatus::Unreadable, std::strerror(err));
        }
        if (n == 0) break;
        // A file that grows while it is read is still held to the limit.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return fail(ReadStatus::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    out = std::move(bytes);
    return ReadStatus::Ok;
}

std::string Platform::moveAside(const std::string& path, std::string_view suffix, std::string* why) {
    const std::string base = path + std::string(suffix) + utcStamp();
    std::string aside = base;
    // Moves within the same second share a stamp: the first gets the base name, the next base-2,
    // then base-3. An error other than a taken name ends the search.
    for (int n = 2; n < 10000; ++n) {
        if (renameNoReplace(path.c_str(), aside.c_str()) == 0) {
            syncFolder(std::filesystem::path(path).parent_path().string());
            return aside;
        }
        if (errno != EEXIST) break;
        aside = base + "-" + std::to_string(n);
    }
    if (why) *why = std::strerror(errno);
    return {};
}

Platform::Claim Platform::claimDataFolder(std::string* detail) {
    auto& s = state();
    const std::string dir = dataPath();
    // Claiming the same folder again changes nothing. If setDataPath() has chosen another, the old
    // claim is given up before the new one is tried, even if that then fails.
    if (s.lockFd >= 0 && s.lockedPath == dir) return Claim::Claimed;
    releaseDataFolder();
    const std::string lockPath = dir + "/" + kLockFileName;
    // O_NOFOLLOW refuses a symbolic link here, whose target would be truncated below. O_CLOEXEC
    // keeps a browser started by openURL from inheriting the descriptor, which would hold the lock
    // after this process ends.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (detail) *detail = std::string("cannot open \"") + lockPath + "\": " + std::strerror(errno);
        return Claim::Failed;
    }
    // flock belongs to the open file: the system drops it when the process ends, however it ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        char pid[32] = {};
        ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
        ::close(fd);
        if (err != EWOULDBLOCK) {
            if (detail) *detail = std::string("cannot lock \"") + lockPath + "\": " + std::strerror(err);
            return Claim::Failed;
        }
        if (detail) {
            std::string holder(pid, n > 0 ? static_cast<size_t>(n) : 0);
            while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
            *detail = holder.empty() ? "another process" : "process " + holder;
        }
        return Claim::InUse;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Done only once the lock is held, so a running holder's pid is not erased. Without the
    // truncation, 42 written over 98765 would leave 42, a newline and 65.
    if (::ftruncate(fd, 0) == 0) {
        ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)written;  // the pid only makes the message of a second instance friendlier
    }
    s.lockFd = fd;
    s.lockedPath = dir;
    removeStaleTemporaries(dir);
    return Claim::Claimed;
}

// Closing the descriptor drops the lock. The file stays, since removing it could let two processes
// lock different files under one name.
void Platform::releaseDataFolder() {
    auto& s = state();
    if (s.lockFd < 0) return;
    ::close(s.lockFd);
    s.lockFd = -1;
    s.lockedPath.clear();
}

void Platform::openURL(const std::string& url) {
    auto& s = state();
    // rfind at position 0 tests only the start of the text. The match is case-sensitive, so a
    // scheme in capitals is refused.
    bool safeScheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0 ||
                      url.rfind("market://", 0) == 0;
    if (!safeScheme) {
        Log::warning("openURL: refused a link that is not http(s), mailto or a store link");
        return;
    }
    // Recorded before the switch is tested, so openedURLs() also lists links that were not opened.
    s.opened.push_back(url);
    if (!s.openUrlEnabled) {
        Log::info("openURL (not opened in this run)");
        return;
    }
    // Two forks: the browser's launcher is adopted by init, so no child is left unreaped.
    pid_t pid = ::fork();
    if (pid == 0) {
        // The middle process exits at once, which keeps the wait below short. Both children leave
        // through _exit, so neither runs exit handlers nor flushes buffers copied from the parent.
        if (::fork() == 0) {
            // The URL is one argument of xdg-open: no shell ever sees it.
            ::execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::_exit(0);
    }
    if (pid < 0) {
        Log::warning("openURL: could not start the browser");
        return;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

const std::vector<std::string>& Platform::openedURLs() { return state().opened; }
void Platform::setOpenUrlEnabled(bool enabled) { state().openUrlEnabled = enabled; }

void Platform::quit() {
    if (Engine::exists()) Engine::get().requestQuit();
}

std::string Platform::platformName() { return "Linux"; }

// A region given to setRegion() wins. Otherwise the two characters after the underscore are taken,
// so de_AT.UTF-8 gives AT, and a locale without an underscore, such as C, gives US.
std::string Platform::region() {
    auto& s = state();
    if (!s.region.empty()) return s.region;
    std::string lang = envOr("LC_ALL");
    if (lang.empty()) lang = envOr("LANG");
    size_t us = lang.find('_');
    if (us != std::string::npos && lang.size() >= us + 3) return lang.substr(us + 1, 2);
    return "US";
}
void Platform::setRegion(std::string code) { state().region = std::move(code); }

std::string Platform::systemLanguageName() {
    std::string lang = envOr("LC_ALL");
    if (lang.empty()) lang = envOr("LANG");
    // The first matching prefix wins, so zh_TW and zh_HK must stand before zh. zh_CN falls through
    // to the plain zh entry, and a language not listed gives an empty string.
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"zh_TW", "Chinese (Traditional)"}, {"zh_HK", "Chinese (Traditional)"}, {"zh", "Chinese (Simplified)"},
        {"ja", "Japanese"}, {"ko", "Korean"}, {"ru", "Russian"}, {"tr", "Turkish"}, {"hi", "Hindi"}, {"de", "German"},
        {"fr", "French"}, {"es", "Spanish"}, {"it", "Italian"}, {"pt", "Portuguese"}};
    for (auto& [prefix, name] : kNames)
        if (lang.rfind(prefix, 0) == 0) return name;
    return {};
}

}  // namespace eng

