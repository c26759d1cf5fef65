/*
 * Keeps one server clock alive across scenes and turns its replies into the lit box of the reward
 * calendar. A fetch runs as a routine that waits for the web request, parses the text and passes
 * only a valid reply to `accept_`, which stores it and repaints the calendar. A failed fetch
 * returns before that point, so the last good reply and the lit box stay as they were.
 */
#include "game/profile/TimeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "engine/services/WebRequest.h"
#include "game/profile/ClaimedDays.h"
#include "game/profile/EconomyNames.h"

eng::Ref<TimeManager> TimeManager::sharedInstance;

// The first instance to awake becomes the shared one. A later one marks itself, so that its
// `start` does not fetch, and returns before it touches the shared state.
void TimeManager::awake() {
    if (TimeManager* other = sharedInstance.get(); other && other != this) {
        duplicate_ = true;
        eng::destroy(&gameObject());
        return;
    }
    sharedInstance = this;
    gameObject().dontDestroyOnLoad();
    findLitBoxes();
}

void TimeManager::start() {
    if (duplicate_) return;
    eng::Log::info("TimeManager script is Ready.");
    startRoutine(getTime());
}

// Without a shared instance the returned id is empty. Otherwise the routine runs on the shared
// instance, whichever object asked.
eng::RoutineId TimeManager::fetchTime() {
    TimeManager* tm = sharedInstance.get();
    if (!tm) {
        eng::Log::warning("Server clock: no TimeManager in this scene; the daily reward waits");
        return {};
    }
    return tm->startRoutine(tm->getTime());
}

eng::Routine TimeManager::getTime() {
    eng::Log::info("connecting to php");
    const std::string address = url.empty() ? eng::Settings::require(eng::Settings::kServerTimeUrl, "Server clock") : url;
    if (address.empty()) co_return;  // require() said why
    auto request = eng::WebRequest::get(address, kTimeoutSeconds);
    request->send({}, this);
    // The frame keeps `request` alive; the wait only looks at it.
    const eng::WebRequest* pending = request.get();
    // The routine is resumed once the request is done, with a reply or an error; the error check
    // must come before the text is parsed.
    co_await eng::waitUntil([pending] { return pending->isDone(); });
    if (request->isError()) {
        eng::Log::warning("Server clock: no server time (", request->error(), "); nothing changes until the next check");
        co_return;
    }
    const auto reply = parseServerTimeReply(request->text());
    if (!reply) {
        eng::Log::warning("Server clock: the reply is not a server time (", request->text().size(),
                          " bytes); nothing changes until the next check");
        co_return;
    }
    accept_(*reply);
}

void TimeManager::accept_(const ServerTimeReply& reply) {
    timeData = reply.currentDate + "/" + reply.currentTime;
    eng::Log::info("got the php information");
    eng::Log::info("_timeData = ", timeData);
    currentDate = reply.currentDate;
    currentTime = reply.currentTime;
    eng::Log::info("The date is : ", currentDate);
    eng::Log::info("The time is : ", currentTime);
    // Cut by fixed positions: "07-15-2030" gives "07", "15" and "2030". `substr` throws when its
    // start lies past the end, so the date must have this width.
    words2 = {currentDate.substr(0, 2), currentDate.substr(3, 2), currentDate.substr(6, 4)};
    eng::Log::info("The month is : ", words2[0]);
    eng::Log::info("The date is : ", words2[1]);
    last_ = reply;
    // Counted only for accepted replies, so an unchanged count after a fetch means that it failed.
    ++goodReplies_;
    dailyClickables();
    // A new half month clears the claimed marks of the last one.
    claimeddays::showOnCalendar();
}

int TimeManager::getCurrentDateNow() const { return last_ ? last_->dateNumber() : 0; }

// Days 1..15 and 16..30 share the same boxes: "17" gives (17 - 1) % 15 = 1. "00", "31" and text
// that is not two digits give -1.
int TimeManager::boxForDay(const std::string& dayText) {
    if (dayText.size() != 2 || dayText[0] < '0' || dayText[0] > '3' || dayText[1] < '0' || dayText[1] > '9') return -1;
    const int day = (dayText[0] - '0') * 10 + (dayText[1] - '0');
    if (day < 1 || day > 30) return -1;
    return (day - 1) % kBoxCount;
}

// The position in these lists is the box number, so the order in which the tag search returns the
// objects matters. A box without an image still takes its place, which keeps later indexes right.
void TimeManager::findLitBoxes() {
    dailyLitObjs.clear();
    dailyLits.clear();
    ds.clear();
    d.clear();
    // Highlights are hidden by their image, not their object, so every box is found here.
    for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(tags::kLit)) {
        dailyLitObjs.emplace_back(go);
        dailyLits.emplace_back(go->getComponent<eng::Image>());
    }
    for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(tags::kCalendarBox)) {
        ds.emplace_back(go);
        d.emplace_back(go->getComponent<eng::Image>());
    }
}

void TimeManager::dailyClickables() {
    // The scene may have changed since the last reply: take this scene's boxes.
    findLitBoxes();
    // Everything is reset first, so yesterday's box does not stay lit and day 31 leaves the whole
    // calendar grey.
    for (auto& lit : dailyLits)
        if (lit) lit->setEnabled(false);
    for (auto& image : d)
        if (image) image->color = grey;
    // `words2` is empty until a reply is accepted; no box is lit then.
    litBox_ = words2.size() == 3 ? boxForDay(words2[1]) : -1;
    if (litBox_ < 0) return;
    if (litBox_ < static_cast<int>(dailyLits.size()) && dailyLits[litBox_]) dailyLits[litBox_]->setEnabled(true);
    if (litBox_ < static_cast<int>(d.size()) && d[litBox_]) d[litBox_]->color = orange;
}
