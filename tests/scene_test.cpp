// The scene manager's order of phases, transitions, removal and the rule
// that touches reach a scene only after its show "did".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/buttons.h"
#include "platform/headless.h"

using namespace platform;

namespace {

// Writes every phase it goes through into a shared log, and can ask for a
// scene change from inside any phase.
struct Recorder : Scene {
    std::vector<std::string>* log;
    std::string tag;
    // Empty unless the fixture finds an entry for the scene in hooks, so note() tests it first:
    // calling an empty std::function throws.
    std::function<void(Recorder&, const std::string& phase)> hook;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void note(const std::string& phase) {
        // The line goes in before the hook runs, so whatever the hook logs follows it, as
        // "b:asked" follows "b:show will" below.
        log->push_back(tag + ":" + phase);
        if (hook) hook(*this, phase);
    }
    void create() override {
        Rect* r = new_rect(view(), 100, 100, 200, 200);
        r->on_touch = [this](const TouchEvent& e) {
            // Only the start of a touch is logged, so one touch adds one line however many phases
            // follow, and the tests can count exactly 1.
            if (e.phase == TouchPhase::Began) log->push_back(tag + ":touch");
            return true;
        };
        note("create");
    }
    void show(Phase p) override { note(p == Phase::Will ? "show will" : "show did"); }
    void hide(Phase p) override { note(p == Phase::Will ? "hide will" : "hide did"); }
    void destroy() override { note("destroy"); }
};

struct SceneFixture : ::testing::Test {
    std::vector<std::string> log;  // outlives the app: scenes write "destroy" into it at the end
    // Keyed by full name, such as "scenes.b". The factory copies the entry when it builds the
    // scene, so a test must fill it in before that scene is first shown.
    std::map<std::string, std::function<void(Recorder&, const std::string&)>> hooks;
    Headless h;
    SceneManager& sm() { return h.app().scenes(); }
    void SetUp() override {
        for (const char* name : {"a", "b", "c"}) {
            std::string full = std::string("scenes.") + name;
            // name and full are captured by value because the factory runs long after this loop
            // has ended, and again for a scene that was removed.
            sm().register_scene(full, [this, name, full] {
                auto r = std::make_unique<Recorder>(&log, name);
                // The count() test keeps hooks[full] from inserting an empty entry for a scene
                // without a hook.
                if (hooks.count(full)) r->hook = hooks[full];
                return r;
            });
        }
    }
    // Asks for the change, then pumps so that it starts. With the default 0 ms the whole change is
    // over on return; with a time, only the steps up to "show will" have run and the test must
    // advance the clock for the rest.
    void go(const std::string& name, const std::string& effect = "", int ms = 0) {
        sm().go_to("scenes." + name, effect, ms);
        h.app().pump();
    }
};

TEST_F(SceneFixture, ChangeRunsSixStepsInOrderAndTransitionTakesItsTime) {
    go("a");
    log.clear();
    go("b", "zoomInOutFade", 300);
    // Steps 1-3 at once; 5 and 6 wait for the transition.
    EXPECT_EQ(log, (std::vector<std::string>{"a:hide will", "b:create", "b:show will"}));
    EXPECT_TRUE(sm().in_transition());
    // The new scene counts as current as soon as the transition starts, before its "show did".
    EXPECT_EQ(sm().current_name(), "scenes.b");
    // A frame is 1000/30 ms, so 267 ms gives 8 frames (266.7 ms) and leaves 0.3 ms owed. The 33.34
    // ms below then complete the ninth frame, which reaches 300 ms.
    h.advance(267);  // 8 frames: not yet
    EXPECT_EQ(log.size(), 3u);
    h.advance(33.34);
    EXPECT_EQ(log, (std::vector<std::string>{"a:hide will", "b:create", "b:show will", "a:hide did", "b:show did"}));
    EXPECT_EQ(sm().previous_name(), "scenes.a");
    EXPECT_FALSE(sm().in_transition());
}

TEST_F(SceneFixture, HeldSceneIsNotCreatedAgainAndRemovalDestroysIt) {
    go("a");
    go("b");
    go("a");
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:create"), 1);
    // Removal acts at once: "b:destroy" is in the log without another pump.
    sm().remove("scenes.b");
    EXPECT_EQ(log.back(), "b:destroy");
    EXPECT_EQ(sm().held("scenes.b"), nullptr);
    log.clear();
    go("b");
    // Entry 0 is "a:hide will", so the creation of b comes second.
    EXPECT_EQ(log[1], "b:create");  // built afresh
    sm().remove("scenes.b");        // the scene on screen is never removed
    EXPECT_NE(sm().held("scenes.b"), nullptr);
}

TEST_F(SceneFixture, ChangeAskedInsideAPhaseRunsAfterItReturns) {
    // "b:asked" is logged right after go_to returns. Were the change run inside that call, "b:hide
    // will" would come before it.
    hooks["scenes.b"] = [this](Recorder& r, const std::string& phase) {
        if (phase == "show will") r.app().scenes().go_to("scenes.c");
        if (phase == "show will") log.push_back("b:asked");
    };
    go("a");
    log.clear();
    // The single pump in go() carries both changes to their end, b's remaining steps first and
    // then all of c's.
    go("b");
    EXPECT_EQ(log, (std::vector<std::string>{"a:hide will", "b:create", "b:show will", "b:asked", "a:hide did",
                                             "b:show did", "b:hide will", "c:create", "c:show will", "b:hide did",
                                             "c:show did"}));
}

TEST_F(SceneFixture, ChangeAskedDuringTransitionWaitsSoEveryShowDidRuns) {
    go("a");
    go("b", "crossFade", 300);
    // Asked while b is still fading in, so the pump leaves b current. The first 300 ms end b's
    // transition and let c start; the second 300 ms are c's own.
    sm().go_to("scenes.c", "zoomInOutFade", 300);
    h.app().pump();
    EXPECT_EQ(sm().current_name(), "scenes.b");
    h.advance(300);
    EXPECT_NE(std::find(log.begin(), log.end(), "b:show did"), log.end());
    EXPECT_EQ(sm().current_name(), "scenes.c");
    h.advance(300);
    EXPECT_EQ(log.back(), "c:show did");
}

TEST_F(SceneFixture, UnknownSceneIsRecordedAndNothingMoves) {
    go("a");
    log.clear();
    // go() adds the prefix, so the name on record is "scenes.nowhere". The request is kept with
    // its effect and time, and only known tells that it led nowhere.
    go("nowhere", "zoomInOutFade", 300);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sm().current_name(), "scenes.a");
    ASSERT_FALSE(sm().requests().empty());
    const SceneRequest& r = sm().requests().back();
    EXPECT_EQ(r.name, "scenes.nowhere");
    EXPECT_EQ(r.effect, "zoomInOutFade");
    EXPECT_EQ(r.time_ms, 300);
    EXPECT_FALSE(r.known);
}

TEST_F(SceneFixture, TouchesReachASceneOnlyAfterItsShowDid) {
    go("a");
    go("b", "zoomInOutFade", 300);
    // In mid-transition neither scene may get the touch: a has had its "hide will" and b still
    // lacks its "show did".
    h.tap(100, 100);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:touch"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:touch"), 0);
    h.advance(300);
    h.tap(100, 100);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:touch"), 1);
}

TEST(HeadlessDriver, AdvanceRunsWholeFramesAndCarriesFractions) {
    Headless h;
    int frames = 0;
    h.app().add_frame_listener([&] { ++frames; });
    h.advance(1000);
    EXPECT_EQ(frames, 30);
    // 20 ms is less than a frame of 33.3 ms, so it is only owed. The next call brings the debt to
    // 40 ms, which pays for one frame and leaves about 6.7 ms.
    h.advance(20);
    h.advance(20);  // 40 ms owed: one frame
    EXPECT_EQ(frames, 31);

    // A new driver starts with nothing owed; the 6.7 ms left over in h would shift the sums below.
    Headless fresh;
    bool fired = false;
    fresh.app().timers().after(100, [&] { fired = true; });
    fresh.advance(99);  // two frames, 66.7 ms
    EXPECT_FALSE(fired);
    fresh.advance(1);  // the owed 33.3 ms make the third frame, at exactly 100 ms
    EXPECT_TRUE(fired);
}

TEST(HeadlessDriver, EachFingerOwnsItsButton) {
    Headless h;
    struct Two : Scene {
        std::vector<std::string> events;
        void create() override {
            for (auto [name, x] : {std::pair{"left", 200.0}, std::pair{"right", 800.0}}) {
                ImageButtonOptions o;
                o.name = name;
                o.x = x;
                o.y = 400;
                o.width = 200;
                o.height = 130;
                o.on_event = [this](const ButtonEvent& e) { events.push_back(e.name + ":" + phase_name(e.phase)); };
                new_image_button(view(), o);
            }
        }
    };
    // The manager owns the scene; this pointer only looks into it. It is set when the factory
    // runs, so it may be used only after the change to the scene.
    Two* scene = nullptr;
    h.app().scenes().register_scene("scenes.two", [&] {
        auto s = std::make_unique<Two>();
        scene = s.get();
        return s;
    });
    h.app().scenes().go_to("scenes.two");
    h.app().pump();
    h.touch(TouchPhase::Began, 1, 200, 400);
    h.touch(TouchPhase::Began, 2, 800, 400);
    // Finger 2 presses and releases while finger 1 still holds the left button, so neither may
    // disturb the other.
    h.touch(TouchPhase::Ended, 2, 800, 400);
    h.touch(TouchPhase::Moved, 1, 500, 400);  // slides off its button
    // x 500 lies outside both buttons, so the release ends the press as "cancelled" and not as
    // "ended".
    h.touch(TouchPhase::Ended, 1, 500, 400);
    EXPECT_EQ(scene->events, (std::vector<std::string>{"left:began", "right:began", "right:ended", "left:moved",
                                                       "left:cancelled"}));

    // A finger whose release was lost comes down again: its old button lets
    // go, and another finger can press that button afterwards.
    scene->events.clear();
    h.touch(TouchPhase::Began, 3, 200, 400);
    h.touch(TouchPhase::Began, 3, 800, 400);
    h.touch(TouchPhase::Ended, 3, 800, 400);
    // Finger 4 gets "left:began" only if finger 3's second press has freed the left button.
    h.touch(TouchPhase::Began, 4, 200, 400);
    h.touch(TouchPhase::Ended, 4, 200, 400);
    EXPECT_EQ(scene->events, (std::vector<std::string>{"left:began", "left:cancelled", "right:began", "right:ended",
                                                       "left:began", "left:ended"}));
}

TEST(HeadlessDriver, SystemEventsReachListenersAndKeysTheKeyListener) {
    Headless h;
    std::vector<SystemEvent> seen;
    ListenerId id = h.app().add_system_listener([&](SystemEvent e) { seen.push_back(e); });
    // Between the two the app stands still, as a minimised window does: no
    // frame, no timer, no game time.
    int frames = 0, fired = 0;
    h.app().add_frame_listener([&] { ++frames; });
    h.app().timers().after(100, [&] { ++fired; });
    h.suspend();
    const double at = h.app().now_ms();
    h.advance(1000);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(h.app().now_ms(), at);
    h.resume();
    // 200 ms make 6 frames, and the 100 ms timer fires once, on the third. The 1000 ms spent
    // suspended are not owed afterwards, or 36 frames would have run.
    h.advance(200);
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(fired, 1);
    // Removed before exit(), so the list can hold nothing after Resume.
    h.app().remove_system_listener(id);
    h.exit();
    EXPECT_EQ(seen, (std::vector<SystemEvent>{SystemEvent::Suspend, SystemEvent::Resume}));
    EXPECT_FALSE(h.key("back"));  // no listener: not handled
    // key() hands back the listener's answer, so the release of the same key, with down false,
    // counts as not handled.
    h.app().set_key_listener([](const KeyEvent& e) { return e.down && e.name == "back"; });
    EXPECT_TRUE(h.key("back"));
    EXPECT_FALSE(h.key("back", false));
}

}  // namespace
