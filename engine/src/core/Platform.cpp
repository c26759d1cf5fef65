#include "engine/core/Platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
};
PlatformState& state() {
    static PlatformState s;
    return s;
}
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

const std::string& Platform::dataPath() {
    auto& s = state();
    if (s.dataPath.empty()) {
        std::string p = envOr("TT_STADIUM_DATA_DIR");
        if (p.empty()) {
            std::string xdg = envOr("XDG_DATA_HOME");
            if (xdg.empty()) xdg = envOr("HOME") + "/.local/share";
            p = xdg + "/tt-stadium";
        }
        s.dataPath = p;
    }
    std::error_code ec;
    std::filesystem::create_directories(s.dataPath, ec);
    return s.dataPath;
}

void Platform::setDataPath(std::string path) { state().dataPath = std::move(path); }

bool Platform::writeFileAtomic(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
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

void Platform::openURL(const std::string& url) {
    auto& s = state();
    bool safeScheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0 ||
                      url.rfind("market://", 0) == 0;
    if (!safeScheme) {
        Log::warning("openURL: refused a link that is not http(s), mailto or a store link");
        return;
    }
    s.opened.push_back(url);
    if (!s.openUrlEnabled) {
        Log::info("openURL (not opened in this run)");
        return;
    }
    // Two forks: the browser's launcher is adopted by init, so no child is left unreaped.
    pid_t pid = ::fork();
    if (pid == 0) {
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
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"zh_TW", "Chinese (Traditional)"}, {"zh_HK", "Chinese (Traditional)"}, {"zh", "Chinese (Simplified)"},
        {"ja", "Japanese"}, {"ko", "Korean"}, {"ru", "Russian"}, {"tr", "Turkish"}, {"hi", "Hindi"}, {"de", "German"},
        {"fr", "French"}, {"es", "Spanish"}, {"it", "Italian"}, {"pt", "Portuguese"}};
    for (auto& [prefix, name] : kNames)
        if (lang.rfind(prefix, 0) == 0) return name;
    return {};
}

}  // namespace eng

