/*
 * Tests web requests and the remote configuration built on them against a small HTTP server on the
 * loopback address. The server runs in its own thread, while results reach the test only as engine
 * frames run. Each test therefore sends, pumps frames with runUntil() and then checks the outcome.
 * Failure cases use a bad page, a slow page or the port of a server that has stopped. Where values
 * could carry over from one case to the next, the engine is rebuilt.
 */
#include <dlfcn.h>
#include <httplib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/WebRequest.h"

using namespace eng;

namespace {
// A local HTTP peer on 127.0.0.1 (any free port), stopped by the test.
class Peer {
public:
    Peer() {
        server_.Get("/config", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"LED_MSG": "Welcome to the stadium", "level": 3})", "application/json");
        });
        server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not json</html>", "text/html");
        });
        server_.Get("/array", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("[1,2]", "application/json");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the 1 second timeout used by WebErrors, so that request gives up first.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so the port is already known when the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits up to 1 s (500 times 2 ms) for the listen loop, so that a request or a stop() does
        // not arrive before it runs.
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~Peer() { stop(); }
    // May run twice, once from the test and once from the destructor; joinable() makes the second
    // call harmless. The join is needed because destroying a running std::thread ends the program.
    void stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// A port on 127.0.0.1 that nothing listens on: bound by a peer that has stopped.
std::string closedPortUrl() {
    Peer p;
    std::string url = p.url("/config");
    p.stop();
    return url;
}

class Web : public ServicesTest {
protected:
    /// Runs frames (with a little real time for the worker) until `done`, at most ~5 s.
    template <class F> bool runUntil(F done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            engine->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, since the last frame may have been the one that finished the work.
        // `done` is thus called again after it was true and must not change anything.
        return done();
    }
};

struct ErrorCase {
    const char* name;
    const char* path;  // "" for a closed port, else a peer path or a full non-web URL
    long status;
};
class WebErrors : public Web, public ::testing::WithParamInterface<ErrorCase> {};
}  // namespace

TEST_F(Web, ReplyArrivesOnTheMainLoopThroughCallbackAndDoneFlag) {
    Peer peer;
    auto req = WebRequest::get(peer.url("/config"));
    std::thread::id calledOn;
    int calls = 0;
    req->send([&](const WebRequest& r) {
        ++calls;
        calledOn = std::this_thread::get_id();
        EXPECT_TRUE(r.isDone());
    });
    // No frame has run since send(), so the request cannot be done yet, however fast the peer
    // replies.
    EXPECT_FALSE(req->isDone());
    ASSERT_TRUE(runUntil([&] { return req->isDone(); }));
    EXPECT_FALSE(req->isError()) << req->error();
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_NE(req->text().find("Welcome to the stadium"), std::string::npos);
    // Extra frames, to catch a callback that fires more than once.
    engine->runFrames(3);
    EXPECT_EQ(calls, 1);
    // The callback runs on the thread that runs the frames, not on the worker, so it may touch
    // engine objects without locks.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
}

// libcurl and its libraries took about 10 ms of the start-up: it is opened by the first transfer.
// Checked in a fresh process, where no earlier test has made one.
TEST_F(Web, LibcurlIsOpenedByTheFirstTransferNotBefore) {
    // In this style the child process starts the test program anew instead of only forking, so it
    // does not inherit a libcurl loaded by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto loaded = [] {
        // RTLD_NOLOAD returns a handle only if the library is already in the process, so the probe
        // does not load it. The two names are the two builds of libcurl it may be linked to.
        return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) || dlopen("libcurl-gnutls.so.4", RTLD_NOW | RTLD_NOLOAD);
    };
    // Returns the reason as text, empty for success, because it runs in the child process: the
    // parent sees just the exit code and what is written to stderr.
    auto check = [&]() -> std::string {
        engine->runFrames(3);
        if (loaded()) return "libcurl was loaded before any transfer";
        Peer peer;
        auto req = WebRequest::get(peer.url("/config"));
        req->send([](const WebRequest&) {});
        if (!runUntil([&] { return req->isDone(); })) return "the transfer never ended";
        if (req->isError()) return "the transfer failed: " + req->error();
        return loaded() ? "" : "libcurl is not loaded after a transfer";
    };
    EXPECT_EXIT(
        {
            const std::string why = check();
            std::fprintf(stderr, "%s\n", why.empty() ? "ok" : why.c_str());
            std::exit(why.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "ok");
}

TEST_P(WebErrors, BadRepliesAndUnreachableHostsAreErrorResults) {
    const ErrorCase& c = GetParam();
    Peer peer;
    std::string path = c.path;
    // The empty path is tested first and stands for the closed port. A leading slash means a page
    // of the peer, and anything else is used as a complete URL.
    std::string url = path.empty() ? closedPortUrl() : path[0] == '/' ? peer.url(path) : path;
    auto req = WebRequest::get(url, 1.0f);
    bool called = false;
    req->send([&](const WebRequest&) { called = true; });
    ASSERT_TRUE(runUntil([&] { return req->isDone(); }));
    // Failures reach the callback too, so a caller needs no separate path for them.
    EXPECT_TRUE(called);
    EXPECT_TRUE(req->isError());
    EXPECT_FALSE(req->error().empty());
    // A 404 is an error that keeps its status; with no reply at all the code is 0.
    EXPECT_EQ(req->responseCode(), c.status);
}

INSTANTIATE_TEST_SUITE_P(Failures, WebErrors,
                         ::testing::Values(ErrorCase{"NotFound", "/missing", 404}, ErrorCase{"ClosedPort", "", 0},
                                           ErrorCase{"Timeout", "/slow", 0},
                                           ErrorCase{"NotAWebUrl", "file:///etc/hostname", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Web, CallbackOfADestroyedOwnerIsDroppedAndAbortedRequestsEnd) {
    Peer peer;
    GameObject* obj = createGameObject("NetworkManager");
    bool called = false;
    auto req = WebRequest::get(peer.url("/config"));
    req->send([&](const WebRequest&) { called = true; }, obj);
    // Destroyed before any frame runs, so the reply can only arrive after its owner is gone. The
    // request itself still ends normally.
    destroy(obj);
    ASSERT_TRUE(runUntil([&] { return req->isDone(); }));
    EXPECT_FALSE(called);

    bool abortedCalled = false;
    auto slow = WebRequest::get(peer.url("/slow"));
    slow->send([&](const WebRequest&) { abortedCalled = true; });
    slow->abort();
    ASSERT_TRUE(runUntil([&] { return slow->isDone(); }));
    EXPECT_TRUE(slow->isError());
    // Aborting also suppresses the callback, with no owner involved. Code that waits for an
    // aborted request has to look at isDone().
    EXPECT_FALSE(abortedCalled);
}

TEST_F(Web, RemoteConfigFromAUrlCompletesOnceWithItsValues) {
    Peer peer;
    // The pieces join into one JSON object, with the peer's URL between the quotes.
    writeSettings(R"({"remoteConfigUrl": ")" + peer.url("/config") + R"("})");
    RemoteConfig& rc = RemoteConfig::get();
    std::vector<RemoteConfig::FetchResult> events;
    rc.subscribe([&](const RemoteConfig::FetchResult& r) { events.push_back(r); });
    EXPECT_EQ(rc.getString("LED_MSG", "default"), "default");
    rc.fetch();
    rc.fetch();  // joins the running fetch
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    engine->runFrames(5);
    // Two fetch() calls gave one event, as the second joined the first.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].status, RemoteConfig::Status::Success);
    EXPECT_EQ(events[0].origin, RemoteConfig::Origin::Remote);
    EXPECT_EQ(rc.getString("LED_MSG"), "Welcome to the stadium");
    // The peer sends the number 3; values are handed out as text.
    EXPECT_EQ(rc.getString("level"), "3");
    EXPECT_EQ(rc.getString("absent", "x"), "x");

    // A later failed fetch keeps the values of the good one.
    Settings::setOverride(Settings::kRemoteConfigUrl, peer.url("/garbage"));
    // The override now points to a page that is not JSON, so this fetch must fail.
    rc.fetch();
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events[1].status, RemoteConfig::Status::Failed);
    EXPECT_EQ(rc.getString("LED_MSG"), "Welcome to the stadium");
}

TEST_F(Web, RemoteConfigFallsBackToDefaultsOnABadReplyOrNoServer) {
    Peer peer;
    // The four failures are a reply that is no JSON, JSON that is no object, a 404, and no server.
    for (std::string url : {peer.url("/garbage"), peer.url("/array"), peer.url("/missing"), closedPortUrl()}) {
        engine->resetScene("Fixture");
        // The old engine is destroyed before the new one is made, so two never exist together, and
        // no values or subscribers of the previous URL remain.
        engine.reset();
        engine = std::make_unique<Engine>();
        Settings::setOverride(Settings::kRemoteConfigUrl, url);
        int events = 0;
        RemoteConfig::FetchResult last;
        RemoteConfig::get().subscribe([&](const RemoteConfig::FetchResult& r) { ++events; last = r; });
        RemoteConfig::get().fetch();
        ASSERT_TRUE(runUntil([&] { return events > 0; })) << url;
        engine->runFrames(3);
        EXPECT_EQ(events, 1) << url;
        EXPECT_EQ(last.status, RemoteConfig::Status::Failed) << url;
        // No earlier fetch succeeded in this engine, so the origin is Default, and the failure is
        // still reported as an event.
        EXPECT_EQ(last.origin, RemoteConfig::Origin::Default) << url;
        EXPECT_EQ(RemoteConfig::get().getString("LED_MSG", ""), "") << url;
        EXPECT_TRUE(Log::contains("Remote configuration: ")) << url;
    }
}

TEST_F(Web, RemoteConfigWithoutAUrlUsesTheSettingsTableOnTheNextFrame) {
    writeSettings(R"({"remoteConfig": {"LED_MSG": "From the file"}})");
    GameObject* board = createGameObject("LedBoard");
    int boardEvents = 0, otherEvents = 0;
    RemoteConfig& rc = RemoteConfig::get();
    rc.subscribe([&](const RemoteConfig::FetchResult&) { ++boardEvents; }, board);
    rc.subscribe([&](const RemoteConfig::FetchResult& r) {
        ++otherEvents;
        EXPECT_EQ(r.origin, RemoteConfig::Origin::Settings);
    });
    rc.fetch();
    // Even without a web transfer the result is not delivered inside fetch(), so callers see the
    // same order in both cases.
    EXPECT_EQ(otherEvents, 0);
    engine->frame();
    EXPECT_EQ(boardEvents, 1);
    EXPECT_EQ(otherEvents, 1);
    EXPECT_EQ(rc.getString("LED_MSG"), "From the file");
    EXPECT_EQ(Log::count("Remote configuration from the web disabled"), 1);

    destroy(board);
    engine->frame();
    rc.fetch();
    engine->runFrames(2);
    // The second fetch reaches the subscriber without an owner but not the one tied to the
    // destroyed board.
    EXPECT_EQ(boardEvents, 1);
    EXPECT_EQ(otherEvents, 2);
}

// The kept copy lives in the data folder like the profile: a FIFO or an endless device there
// must not hang the start.
TEST_F(Web, AKeptRemoteConfigThatIsNoRegularFileIsIgnoredWithoutHanging) {
    namespace fs = std::filesystem;
    const std::string kept = Platform::dataPath() + "/" + RemoteConfig::kCacheFile;
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(kept.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", kept); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // The engine is shut down before the file is swapped, and the new one below gets the same
        // data folder, so it meets the planted entry.
        engine.reset();
        fs::remove(kept);
        make();
        EngineConfig cfg;
        cfg.dataDir = dataDir;
        engine = std::make_unique<Engine>(cfg);
        // Cleared after the engine is built, so the line counted below comes from the first use of
        // RemoteConfig, not from the engine's construction.
        Log::clear();
        EXPECT_EQ(RemoteConfig::get().getString("LED_MSG", "none"), "none");
        EXPECT_EQ(Log::count("the kept copy in the data folder cannot be read (not a regular file)"), 1);
    }
}
