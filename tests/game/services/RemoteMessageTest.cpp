// The scrolling board's message from our server's GET /config, against a local peer on
// 127.0.0.1 speaking the same contract; kept in the data folder for offline starts.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/services/RemoteConfig.h"
#include "engine/ui/Text.h"
#include "game/services/LEDText.h"
#include "game/services/RemoteLedMsg.h"
#include "scenes/pieces/ServicePieces.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

class ConfigPeer {
public:
    ConfigPeer() {
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            res.set_content(body_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~ConfigPeer() { stop(); }
    void stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    void reply(std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        body_ = std::move(body);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::string body_ = "{}";
    int port_ = 0;
};

class RemoteMessage : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        eng::Settings::setOverride(eng::Settings::kRemoteConfigUrl, peer.url());
    }
    /// A scene with the board; returns the two copies' texts.
    void buildBoard() {
        board = scenes::pieces::buildLedBoard(scene());
        frames(1);
    }
    std::string shown() { return scene().find("CanvasLED/LEDBoard/LEDTextA")->getComponent<eng::Text>()->text; }
    std::string shownB() { return scene().find("CanvasLED/LEDBoard/LEDTextB")->getComponent<eng::Text>()->text; }
    /// Runs frames until the fetch the board started has completed (real time: a worker thread).
    void awaitFetch() {
        const int before = doneBefore;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (eng::RemoteConfig::get().fetchCount() <= before && std::chrono::steady_clock::now() < end) {
            engine->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GT(eng::RemoteConfig::get().fetchCount(), before) << "the fetch never completed";
        doneBefore = eng::RemoteConfig::get().fetchCount();
    }
    /// The next scene with the board (the same run).
    void nextScene() {
        engine->resetScene("Fixture");
        buildBoard();
    }
    ConfigPeer peer;
    eng::GameObject* board = nullptr;
    int doneBefore = 0;
};

// Set on the server: stored when it arrives, shown when the board is next created, and still
// shown in a later run that cannot reach the server.
TEST_F(RemoteMessage, ServerMessageShowsOnTheBoardAndStaysOffline) {
    peer.reply(R"({"LED_MSG": "Final tonight at eight"})");
    buildBoard();
    EXPECT_EQ(shown(), "");
    awaitFetch();
    EXPECT_EQ(shown(), "") << "a value arriving after creation waits for the next scene";
    nextScene();
    frames(1);
    EXPECT_EQ(shown(), "Final tonight at eight");
    EXPECT_EQ(shownB(), "Final tonight at eight");

    peer.stop();
    restart("Fixture");
    doneBefore = 0;
    buildBoard();
    EXPECT_EQ(shown(), "Final tonight at eight") << "the kept copy shows at once";
    awaitFetch();
    nextScene();
    EXPECT_EQ(shown(), "Final tonight at eight") << "an unreachable server keeps the last message";
}

TEST_F(RemoteMessage, EmptyMessageLeavesTheBoardEmpty) {
    peer.reply(R"({"LED_MSG": ""})");
    buildBoard();
    awaitFetch();
    nextScene();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(warnings(), 0);
}

struct BadReply {
    const char* name;
    std::string body;
};
class BadRemoteReply : public RemoteMessage, public ::testing::WithParamInterface<BadReply> {};

TEST_P(BadRemoteReply, BoardStaysEmptyWithOneLogLine) {
    peer.reply(GetParam().body);
    buildBoard();
    awaitFetch();
    frames(2);
    EXPECT_EQ(warnings(), 1);
    nextScene();
    EXPECT_EQ(shown(), "");
}
INSTANTIATE_TEST_SUITE_P(Replies, BadRemoteReply,
                         ::testing::Values(BadReply{"NotJson", "<html>maintenance</html>"},
                                           BadReply{"LacksTheKey", R"({"OTHER": "x"})"},
                                           BadReply{"OneMegabyte", "{\"LED_MSG\": \"" + std::string(1000000, 'x') + "\"}"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The board's two copies run toward the end point at 150 units a second and wrap to the spawn.
TEST_F(RemoteMessage, CopiesScrollAndWrapWithoutAGap) {
    buildBoard();
    auto* led = board->getComponentInChildren<LEDText>();
    eng::Transform& a = led->_textA->transform();
    eng::Transform& b = led->_textB->transform();
    const float gap = b.position().x - a.position().x;
    ASSERT_GT(gap, 0.0f);
    const float x0 = a.position().x;
    seconds(1.0);
    EXPECT_NEAR(x0 - a.position().x, LEDText::kSpeed, LEDText::kSpeed * 0.05f);
    EXPECT_NEAR(b.position().x - a.position().x, gap, 0.5f);
    // Long enough for A to reach the end and wrap behind B.
    seconds(2.0 * gap / LEDText::kSpeed + 0.5);
    const float d = std::fabs(b.position().x - a.position().x);
    EXPECT_NEAR(d, gap, LEDText::kSpeed * 0.05f) << "the copies stay one board apart";
}

// The reply parser on its own: pure, no log.
TEST(RemoteConfigReply, ParsesObjectsAndRefusesTheRest) {
    eng::RemoteConfig::Values v;
    std::string error;
    ASSERT_TRUE(eng::RemoteConfig::parseReply(R"({"LED_MSG": "hi", "n": 3, "on": true, "skip": [1]})", v, error));
    EXPECT_EQ(v["LED_MSG"], "hi");
    EXPECT_EQ(v["n"], "3");
    EXPECT_EQ(v["on"], "true");
    EXPECT_EQ(v.count("skip"), 0u);
    for (const char* bad : {"", "[1,2]", "\"text\"", "{\"LED_MSG\": ", "\xff\xfe{}", "null"}) {
        eng::RemoteConfig::Values keep{{"k", "v"}};
        EXPECT_FALSE(eng::RemoteConfig::parseReply(bad, keep, error)) << bad;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(keep.size(), 1u) << "a refused reply leaves the values alone";
    }
}

}  // namespace
