// The end of a match is a safe moment, in all three modes. The game is
// killed after each write from the final whistle to the result screen's show
// "did" (the folder copied as that write left it), or closed at instants in
// between, and started again on that folder: either the result was already
// taken, or the way back into the match ends it at once with the same score;
// and once taken, the next match starts new.
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "match/engine.h"
#include "platform/display.h"
#include "scenes/tournament_file.h"
#include "temp_folder.h"
#include "worldcup/matchday.h"
#include "worldcup/standings.h"

namespace {

namespace fs = std::filesystem;
namespace tf = scenes::tournament_file;
using platform::Json;
using scenes::full;

struct Score {
    int user = -1, opponent = -1;
    bool operator==(const Score&) const = default;
};

std::string str(const Score& s) { return std::to_string(s.user) + ":" + std::to_string(s.opponent); }

// One of the game's ways into a match and out to its result.
struct Mode {
    const char* name;
    const char* start_button;  // on the start menu
    const char* match;         // the match scene
    const char* result;        // its result screen
    const char* suffix;                // of the saved match's keys
    std::vector<std::string> buttons;  // the human kick buttons
    int stage = 0;                     // World Cup: the fixture's stage
};

void PrintTo(const Mode& m, std::ostream* os) { *os << m.name; }

const Mode kModes[] = {
    {"two_humans", "hvh", "game", "koniec", "",
     {"buttonLG_wcisniety", "buttonPG_wcisniety", "buttonLN_wcisniety", "buttonPN_wcisniety"}},
    {"against_the_computer", "hvc", "game_comp", "koniec_comp", "S2", {"buttonLG_wcisniety", "buttonLN_wcisniety"}},
    {"world_cup_group_match", "wc", "wc_game", "wc_koniec", "WC", {"buttonLG_wcisniety", "buttonLN_wcisniety"}, 1},
    {"world_cup_semi_final", "wc", "wc_game", "wc_koniec_smi", "WC", {"buttonLG_wcisniety", "buttonLN_wcisniety"}, 5},
};

constexpr int kUser = 1;  // Poland, the user's nation in the World Cup

void copy_folder(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// What a kill right after one write leaves, and whether the result screen
// had read the score by then.
struct Snapshot {
    std::unique_ptr<TempFolder> folder;
    std::string what;
    bool result_read = false;
};

// One run of the game on a copy of a folder.
struct GameRun {
    TempFolder folder;
    std::unique_ptr<Game> g;
    const Mode& mode;

    GameRun(const fs::path& from, const Mode& m) : mode(m) {
        if (!from.empty()) copy_folder(from, folder.path);
        platform::HeadlessOptions o;
        o.documents = folder.path;
        g = std::make_unique<Game>(o);
    }
    platform::Headless& h() { return g->h; }
    std::string scene() { return h().scene(); }
    match::Match* match() {
        auto* s = dynamic_cast<match::MatchScene*>(g->scenes().held(full(mode.match)));
        return s ? s->match() : nullptr;
    }
    bool result_shown() { return scene() == full(mode.result) && g->scenes().current_ready(); }
    std::string text(const std::string& name) {
        auto* t = dynamic_cast<platform::Text*>(h().find(name));
        return t ? t->text() : "<none>";
    }
    void press(const std::string& button) {
        ASSERT_TRUE(h().press(button)) << button << " on " << scene();
        g->settle();
    }
    // Until the scene shown is ready, for at most `ms`.
    void settle_until(const std::string& scene_name, double ms = 2000) {
        for (double t = 0; t < ms && !(scene() == full(scene_name) && g->scenes().current_ready()); t += 50)
            h().advance(50);
    }

    // From the start menu into the match that is to be continued.
    // Gives the screen where the way stopped (the match, or a screen that
    // shows the result was taken already).
    std::string continue_match() {
        g->start_menu();
        EXPECT_TRUE(h().press(mode.start_button));
        g->settle();
        if (scene() == full("cont") || scene() == full("cont_comp") || scene() == full("wc_cont")) {
            // "  Continue  ": a plain mode's match is shown and restored within the press.
            EXPECT_TRUE(h().press("con"));
            if (scene() == full(mode.match)) return scene();
            g->settle();
        }
        // "   Play   " of the fixture's own stage: the match is shown and
        // restored within the press. A later stage means the result was taken.
        const bool own_stage = stage_on_file() == mode.stage;
        if (own_stage && (scene() == full("wc_grupa") || scene() == full("wc_semi"))) {
            EXPECT_TRUE(h().press("nex"));
        }
        return scene();
    }
    int stage_on_file() {
        platform::Store& store = h().app().store();
        if (!store.read(tf::nazwa_save_wc)) return 0;
        return static_cast<int>(store.get_int(tf::nazwa_save_wc, tf::s_stage, 1, 6).value_or(0));
    }

    // Kick buttons in turn, one press every third frame, until the final
    // whistle (and not a frame more).
    void play_until_whistle() {
        const double limit = h().app().now_ms() + 20 * 60 * 1000;
        for (std::size_t n = 0; match() && !match()->ended() && h().app().now_ms() < limit; ++n) {
            if (n % 3 == 0 && match()->acting() && g->scenes().current_ready())
                h().press(mode.buttons[(n / 3) % mode.buttons.size()]);
            if (!match()->ended()) h().frames(1);
        }
        ASSERT_TRUE(match() && match()->ended()) << "the match never ended";
    }

    // Records the folder after every write from the final whistle on, or
    // from the match's show on when it is to end at its restore.
    std::vector<Snapshot> snapshots;
    std::optional<Score> whistle;
    bool recording = true;
    void record_from_the_whistle(bool from_show) {
        h().app().store().on_saved([this, from_show](const std::string& cabinet) {
            if (!recording) return;
            match::Match* m = match();
            if (!whistle && m && m->ended()) whistle = Score{m->z.gol1, m->z.gol2};
            if (!whistle && !(from_show && m)) return;
            Snapshot s{std::make_unique<TempFolder>(), "write " + std::to_string(snapshots.size() + 1) + " (" +
                                                           cabinet + ") in " + scene(),
                       g->scenes().held(full(mode.result)) != nullptr};
            copy_folder(folder.path, s.folder->path);
            snapshots.push_back(std::move(s));
        });
    }
};

// ---- the tournament as the World Cup cases find it ----

// The user's result of group matchday `stage` as stored, when played.
std::optional<Score> group_result(const worldcup::tournament& t, int stage) {
    worldcup::next_match m;
    if (!worldcup::find_next_match(t.groups, kUser, stage, m)) return std::nullopt;
    const worldcup::group_results& r = t.results[static_cast<std::size_t>(worldcup::group_of(t.groups, kUser) - 1)];
    if (!r.played(m.fixture)) return std::nullopt;
    const auto i = static_cast<std::size_t>(m.fixture - 1);
    return m.nation_left == kUser ? Score{r.bramki_lewe[i], r.bramki_prawe[i]}
                                  : Score{r.bramki_prawe[i], r.bramki_lewe[i]};
}

// The user's semi-final as stored, once the stage is decided.
std::optional<Score> semi_result(GameRun& r) {
    if (tf::read_flag(r.h().app().store(), tf::s_czy_losowano_semi) != 1) return std::nullopt;
    worldcup::tournament t;
    tf::read_tournament(r.h().app().store(), t);
    for (const worldcup::knockout_tie& tie : t.semi_finals) {
        if (tie.nation_left == kUser) return Score{tie.goals_left, tie.goals_right};
        if (tie.nation_right == kUser) return Score{tie.goals_right, tie.goals_left};
    }
    return std::nullopt;
}

// The result as the game has taken it (the tournament's record of the
// fixture), or as the result screen on show reads it in the plain modes.
std::optional<Score> taken_result(GameRun& r) {
    if (r.mode.stage == 0) {
        if (!r.result_shown()) return std::nullopt;
        return Score{std::stoi(r.text("goals1")), std::stoi(r.text("goals2"))};
    }
    if (r.mode.stage == 5) return semi_result(r);
    worldcup::tournament t;
    tf::read_tournament(r.h().app().store(), t);
    return group_result(t, r.mode.stage);
}

// A knockout match to play at `stage` 5 or 6: the stages before settled,
// Poland (1) in the semi-finals against Brazil (5), and at 6 in the final
// against USA (9).
void write_knockout_tournament(platform::Headless& h, int stage) {
    worldcup::tournament t;
    for (auto& r : t.results) r.kto_wygral = {0, 0, 0, 0, 0, 0};
    t.quarter_finals = {{{2, 1, 1, 6}, {0, 1, 2, 5}, {1, 0, 9, 14}, {3, 0, 11, 13}}};
    t.semi_finals = {{{0, 0, 1, 5}, {0, 0, 9, 11}}};
    t.advance_flags = {1, 1, 0};
    if (stage == 6) {
        t.semi_finals = {{{2, 0, 1, 5}, {1, 0, 9, 11}}};
        t.final_stage = {{{0, 0, 1, 9}, {0, 0, 5, 11}}};
        t.advance_flags = {1, 1, 1};
    }
    t.stage = stage;
    tf::write_tournament(h.app().store(), t);
    h.write_save_file("nazwa_save", Json{{"s_dr1_WC", kUser},
                                         {"s_diff_levelWC", 1},
                                         {"s_odnowa_WC", 0},
                                         {"s_mecz_pausa_WC", 1},
                                         {"s_czy_losowano_quarter", 1},
                                         {"s_czy_losowano_semi", stage == 6 ? 1 : 0},
                                         {"s_czy_losowano_final", 0},
                                         {"s_sound_on", 0}}
                                        .dump());
}

// A folder holding a match of the mode paused with three kicks left, reached
// from the start menu and left by the back key.
std::unique_ptr<TempFolder> paused_match(const Mode& mode) {
    GameRun r({}, mode);
    r.h().write_save_file("nazwa_save", R"({"s_sound_on": 0, "s_music_on": 0})");
    if (mode.stage >= 5) write_knockout_tournament(r.h(), mode.stage);
    r.g->start_menu();
    auto press = [&](const char* b) { r.press(b); };
    if (mode.stage == 0) {
        press(mode.start_button);
        if (std::string(mode.match) == "game_comp") press("easy");
        press("bra");
        press("nex");
        press("jap");
        press("nex");
    } else if (mode.stage == 1) {
        press("wc");
        press("easy");
        press("pol");
        press("nex");  // the draw, on the group screen
        press("nex");
    } else {
        press("wc");
        press("con");  // the stage's pairing screen
        press("nex");
    }
    EXPECT_EQ(r.scene(), full(mode.match));
    std::size_t n = 0;
    while (r.match() && r.match()->z.ile_krokow > 3) {
        if (r.match()->acting()) r.h().press(mode.buttons[n++ % mode.buttons.size()]);
        r.h().advance(100);
    }
    EXPECT_TRUE(r.h().key("back"));
    r.g->settle();
    EXPECT_NE(r.scene(), full(mode.match));
    // A score that a fresh match cannot show.
    Json f = r.g->save();
    f[std::string("gole1") + mode.suffix] = 2;
    f[std::string("gole2") + mode.suffix] = 1;
    r.h().write_save_file("nazwa_save", f.dump());
    auto out = std::make_unique<TempFolder>();
    copy_folder(r.folder.path, out->path);
    return out;
}

// Started again on `folder`: the result is there, taken already (allowed only
// once the result screen had read it) or taken now by a match that ends as
// it is continued, before any kick; then the next match starts new.
void expect_no_result_lost(const Mode& mode, const fs::path& folder, const Score& score, bool result_read,
                           const std::string& what) {
    SCOPED_TRACE("relaunched after " + what);
    GameRun r(folder, mode);
    const std::string way = r.continue_match();
    if (way == full(mode.match)) {
        match::Match* m = r.match();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->ended()) << "a finished match was continued";
        EXPECT_EQ((Score{m->z.gol1, m->z.gol2}), score);
        EXPECT_EQ(r.g->last_request().name, full(mode.result));
        r.settle_until(mode.result);
        ASSERT_TRUE(r.result_shown()) << r.scene();
        // Taken, the finished match is no longer to be continued.
        const Json f = r.g->save();
        EXPECT_EQ(f[mode.stage ? std::string("s_mecz_pausa_WC") : std::string("s_odnowa") + mode.suffix], 1);
    } else {
        EXPECT_TRUE(result_read) << "no match to continue and the result screen never read " << str(score)
                                 << "; the game is on " << way;
    }
    // The plain modes keep no result once their result screen has read it.
    if (way == full(mode.match) || mode.stage != 0) {
        const std::optional<Score> taken = taken_result(r);
        ASSERT_TRUE(taken.has_value()) << "the result is lost";
        EXPECT_EQ(*taken, score);
    }

    // Once the result is taken, the next match starts new.
    GameRun next(r.folder.path, mode);
    next.g->start_menu();
    next.press(mode.start_button);
    if (mode.stage == 0) {
        EXPECT_EQ(next.scene(), full(mode.start_button == std::string("hvh") ? "pvp_wyb" : "diff_comp"));
        return;
    }
    next.press("con");
    if (mode.stage == 5) {
        ASSERT_EQ(next.scene(), full("wc_koniec_smi"));
        next.press("nex");
        ASSERT_EQ(next.scene(), full("wc_ft"));
    }
    ASSERT_TRUE(next.h().press("nex"));
    match::Match* m = next.match();
    ASSERT_NE(m, nullptr) << next.scene();
    EXPECT_FALSE(m->ended());
    EXPECT_EQ(m->z.ile_krokow, 25);
    EXPECT_EQ(m->z.gol1 + m->z.gol2, 0);
}

// Runs from `folder` to the final whistle and the result screen, checking a
// kill at every write of that stretch. Gives the folder as the whistle's own
// write left it.
std::unique_ptr<TempFolder> check_kills(const Mode& mode, const fs::path& folder, bool ends_at_restore) {
    GameRun r(folder, mode);
    r.record_from_the_whistle(ends_at_restore);
    const std::string way = r.continue_match();
    EXPECT_EQ(way, full(mode.match));
    match::Match* m = r.match();
    if (!m) {
        ADD_FAILURE() << "no match on " << way;
        return nullptr;
    }
    EXPECT_EQ(m->ended(), ends_at_restore);
    if (!ends_at_restore) r.play_until_whistle();
    r.settle_until(mode.result);
    EXPECT_TRUE(r.result_shown());
    r.recording = false;
    if (!r.whistle) {
        ADD_FAILURE() << "no write after the final whistle";
        return nullptr;
    }
    EXPECT_GE(r.snapshots.size(), 2u);
    for (const Snapshot& s : r.snapshots) expect_no_result_lost(mode, s.folder->path, *r.whistle, s.result_read, s.what);
    return std::move(r.snapshots.front().folder);
}

// Closed at an instant after the final whistle, before the result screen is
// ready (the match ending at its restore still listens during its arrival).
void check_exit(const Mode& mode, const fs::path& folder, double after_ms, bool ends_at_restore) {
    SCOPED_TRACE("closed " + std::to_string(int(after_ms)) + " ms after the final whistle");
    GameRun r(folder, mode);
    r.continue_match();
    ASSERT_NE(r.match(), nullptr);
    if (!ends_at_restore) r.play_until_whistle();
    const Score score{r.match()->z.gol1, r.match()->z.gol2};
    r.h().advance(after_ms);
    ASSERT_FALSE(r.result_shown());
    r.h().exit();
    const bool read = r.g->scenes().held(full(mode.result)) != nullptr;
    expect_no_result_lost(mode, r.folder.path, score, read, "the close");
}

struct MatchEnd : ::testing::TestWithParam<Mode> {};

TEST_P(MatchEnd, NoResultLostAndNoFinishedMatchContinued) {
    const Mode& mode = GetParam();
    const std::unique_ptr<TempFolder> paused = paused_match(mode);
    ASSERT_TRUE(paused);

    // The final whistle in play.
    std::unique_ptr<TempFolder> at_whistle;
    {
        SCOPED_TRACE("final whistle in play");
        at_whistle = check_kills(mode, paused->path, false);
        ASSERT_TRUE(at_whistle);
        for (double ms : {0.0, 150.0, 290.0}) check_exit(mode, paused->path, ms, false);
    }
    // A finished match found on file ends at its own restore.
    {
        SCOPED_TRACE("final whistle at the restore");
        check_kills(mode, at_whistle->path, true);
        for (double ms : {0.0, 150.0, 290.0, 450.0}) check_exit(mode, at_whistle->path, ms, true);
    }
}

// A paused semi-final or final keeps its score through the ordinary buttons
// that pass the result screens of the stages before: "   <   ", and the back
// key to the group screen and "   1/4   " on from there.
TEST(PausedKnockoutMatch, KeepsItsScoreOnAVisitToTheResultsBefore) {
    const std::vector<std::string> buttons = {"buttonLG_wcisniety", "buttonLN_wcisniety"};
    const Mode semi{"semi_final", "wc", "wc_game", "wc_koniec_smi", "WC", buttons, 5};
    const Mode final{"final", "wc", "wc_game", "wc_koniec_ft", "WC", buttons, 6};
    struct Road {
        const Mode& mode;
        std::vector<std::pair<std::string, std::string>> steps;  // press (or "back"), arriving at
    } roads[] = {
        {semi, {{"pre", "wc_koniec2"}, {"nex", "wc_semi"}}},
        {semi, {{"back", "wc_grupa"}, {"nex", "wc_koniec2"}, {"nex", "wc_semi"}}},
        {final, {{"pre", "wc_koniec_smi"}, {"nex", "wc_ft"}}},
        {final, {{"back", "wc_grupa"}, {"nex", "wc_koniec2"}, {"nex", "wc_koniec_smi"}, {"nex", "wc_ft"}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(std::string(road.mode.name) + " by " + road.steps.front().first);
        const std::unique_ptr<TempFolder> paused = paused_match(road.mode);
        GameRun r(paused->path, road.mode);
        r.g->start_menu();
        r.press("wc");
        r.press("con");
        for (const auto& [button, arrives] : road.steps) {
            if (button == "back") {
                ASSERT_TRUE(r.h().key("back"));
                r.g->settle();
            } else {
                r.press(button);
            }
            ASSERT_EQ(r.scene(), full(arrives));
        }
        ASSERT_TRUE(r.h().press("nex"));
        match::Match* m = r.match();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ((Score{m->z.gol1, m->z.gol2}), (Score{2, 1}));
        EXPECT_EQ(m->z.ile_krokow, 3);
    }
}

// ---- the last kick's ball in flight ----

// How a match with its last kick's ball rolling into the goal is stopped
// and brought back.
enum class Stop { None, BackKeyAndResume, SuspendAndResume, CloseAndContinue };

const char* name_of(Stop s) {
    switch (s) {
        case Stop::None: return "played through";
        case Stop::BackKeyAndResume: return "the back key, then \"  Resume  \"";
        case Stop::SuspendAndResume: return "a suspend and a resume";
        case Stop::CloseAndContinue: return "a close, then the way back in on a relaunch";
    }
    return "";
}

// Stops the match on `r` in the way given and brings it back; gives the run
// it goes on in (`r`, or the relaunch kept in `relaunched`).
GameRun* stop_and_bring_back(GameRun& r, Stop stop, std::unique_ptr<GameRun>& relaunched) {
    switch (stop) {
        case Stop::None:
            break;
        case Stop::BackKeyAndResume:
            EXPECT_TRUE(r.h().key("back"));
            r.g->settle();
            EXPECT_NE(r.scene(), full(r.mode.match));
            r.press("res");
            break;
        case Stop::SuspendAndResume:
            r.h().suspend();
            r.h().resume();
            break;
        case Stop::CloseAndContinue:
            r.h().exit();
            relaunched = std::make_unique<GameRun>(r.folder.path, r.mode);
            EXPECT_EQ(relaunched->continue_match(), full(r.mode.match));
            return relaunched.get();
    }
    return &r;
}

// The paused match's file with its score and kicks left, nobody holding but
// team 1's player `holder` (0: nobody), the ball where and as it moves, and
// no stop of play pending.
void set_paused_match(GameRun& r, const Score& score, int kicks, int holder, double x, double y, double vx,
                      double vy, int last_touch) {
    const std::string sfx = r.mode.suffix;
    Json f = r.g->save();
    f["s_ilekrokow" + sfx] = kicks;
    f["gole1" + sfx] = score.user;
    f["gole2" + sfx] = score.opponent;
    for (int i = 1; i <= 11; ++i) {
        f["s_czymag1_" + std::to_string(i) + sfx] = i == holder ? 1 : 0;
        f["s_czymag2_" + std::to_string(i) + sfx] = 0;
    }
    for (const char* k : {"s_aut", "s_lewa", "s_lprawa", "s_jestgol", "s_rozpoczecie", "s_wrzut", "s_chwyt"})
        f[k + sfx] = 0;
    f["pilkaX" + sfx] = x;
    f["pilkaY" + sfx] = y;
    f["pilkaVx" + sfx] = vx;
    f["pilkaVy" + sfx] = vy;
    f["s_ostatni_dot" + sfx] = last_touch;
    r.h().write_save_file("nazwa_save", f.dump());
}

struct LastKickInFlight : ::testing::TestWithParam<Mode> {};

// The last kick heads into team 2's goal; however the match is stopped and
// brought back, the goal counts as it does when the kick plays through: the
// plain modes and a group match end with it, and a knockout match that it
// levels goes on to sudden death rather than being given to team 2.
TEST_P(LastKickInFlight, EndsAsTheKickPlayedThroughDoes) {
    const Mode& mode = GetParam();
    const bool knockout = mode.stage >= 4;
    const Score before = knockout ? Score{1, 2} : Score{1, 1};
    const Score after{before.user + 1, before.opponent};
    const std::unique_ptr<TempFolder> paused = paused_match(mode);
    ASSERT_TRUE(paused);
    const std::string sfx = mode.suffix;

    for (Stop stop : {Stop::None, Stop::BackKeyAndResume, Stop::SuspendAndResume, Stop::CloseAndContinue}) {
        SCOPED_TRACE(name_of(stop));
        GameRun r(paused->path, mode);
        // One kick left, team 1's player 10 holding the ball at rest.
        const Json f = r.g->save();
        set_paused_match(r, before, 1, 10, f["pilkaX" + sfx], f["pilkaY" + sfx], 0, 0, f["s_ostatni_dot" + sfx]);
        ASSERT_EQ(r.continue_match(), full(mode.match));
        r.settle_until(mode.match);
        match::Match* m = r.match();
        ASSERT_TRUE(m && m->acting());
        ASSERT_EQ(m->z.ile_krokow, 1);

        ASSERT_TRUE(r.h().press("buttonLN_wcisniety"));
        ASSERT_EQ(m->z.ile_krokow, 0);
        // Its ball on the way in, past the goalkeeper's reach.
        const double W = r.h().app().content().width, H = r.h().app().content().height;
        m->ball->body()->set_position(W - 58, H / 2 + 21);
        m->ball->body()->set_velocity(10, 0);
        r.h().frames(1);

        std::unique_ptr<GameRun> relaunched;
        GameRun* on = stop_and_bring_back(r, stop, relaunched);
        m = on->match();
        ASSERT_NE(m, nullptr) << on->scene();
        // The goal, then the kick-off 100 ms later that judges the match.
        for (double t = 0; t < 3000 && !m->ended() && !(m->z.gol1 == after.user && m->z.czeka_rozpoczecie == 0);
             t += on->h().app().frame_ms())
            on->h().frames(1);
        EXPECT_EQ((Score{m->z.gol1, m->z.gol2}), after);
        if (knockout) {
            EXPECT_FALSE(m->ended()) << "a level knockout match was given to team 2";
            EXPECT_EQ(m->z.ile_krokow, 1);  // sudden death
            EXPECT_EQ(m->data.holds_ball_2[6], 1);
            continue;
        }
        ASSERT_TRUE(m->ended());
        EXPECT_EQ(on->g->last_request().name, full(mode.result));
        on->settle_until(mode.result);
        ASSERT_TRUE(on->result_shown()) << on->scene();
        const std::optional<Score> taken = taken_result(*on);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(*taken, after);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LastKickInFlight, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<Mode>& i) { return std::string(i.param.name); });

// ---- a restart or catch still owed when the match is stopped ----

// Where a stop of play still owed led: who holds, where the ball lies, the
// kicks, the end.
struct Outcome {
    std::string holders;  // "2:4" for team 2's player 4, "" for nobody
    std::string ball_on;  // the player on whose spot the ball lies, "" for none
    std::string message;
    int kicks = 0;
    bool ended = false;
    Score score;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "holders \"" << o.holders << "\", the ball on \"" << o.ball_on << "\", message \"" << o.message
              << "\", " << o.kicks << " kicks, " << (o.ended ? "ended " : "playing ") << str(o.score);
}

Outcome outcome_of(match::Match& m) {
    Outcome o;
    for (int side = 1; side <= 2; ++side) {
        const match::SideLists l = m.lists(side);
        for (int i = 1; i <= 11; ++i) {
            const std::string who = std::to_string(side) + ":" + std::to_string(i);
            if (m.holds(side)[i] == 1) o.holders += (o.holders.empty() ? "" : " ") + who;
            const double spot_x = l.home_x[i] + (side == 1 ? 45 : -45);
            if (m.ball && std::abs(m.ball->x - spot_x) < 1e-6 && std::abs(m.ball->y - l.home_y[i]) < 1e-6) o.ball_on = who;
        }
    }
    if (m.ended()) o.ball_on.clear();  // the result screen may have taken the ball away
    o.message = m.hud.message->visible ? m.hud.message_text->text() : "";
    o.kicks = m.z.ile_krokow;
    o.ended = m.ended();
    o.score = {m.z.gol1, m.z.gol2};
    return o;
}

// A restart is owed by its mark: a throw-in, a goal line's or a kick-off.
bool restart_owed(const match::Match& m) {
    return m.z.czeka_wrzut || m.z.linialewa || m.z.liniaprawa || m.z.czeka_rozpoczecie;
}

// Somebody holds and nothing is owed any more: no catch check, and no
// restart by its mark or its timer.
bool settled(match::Match& m) {
    if (m.ended()) return true;
    return !outcome_of(m).holders.empty() && m.z.czeka_chwyt.empty() && !restart_owed(m) &&
           m.timers.pending(match::TimerUse::Restart) == 0 && m.timers.pending(match::TimerUse::Catch) == 0;
}

// When a case stops its match.
using StopAt = std::function<bool(const match::Match&, double ms)>;
StopAt at_ms(double when) {
    return [when](const match::Match&, double ms) { return ms >= when; };
}
StopAt when_owed(std::size_t catches, bool restart) {
    return [catches, restart](const match::Match& m, double) {
        return m.z.czeka_chwyt.size() == catches && restart_owed(m) == restart;
    };
}

struct StoppedInAWait : ::testing::TestWithParam<Mode> {};

// Nobody holds the ball. A throw-in or a goal line's restart waits its
// 500 ms (a kick button pressed meanwhile, with nobody to kick), one or two
// catch checks their 50 ms, or the last kick's ball rolls straight down onto
// team 2's goalkeeper; the match is stopped in that wait and brought back.
// It must go on as it does played through: the same players hold, the ball
// lies on the same spot, the same kicks are left, and it ends, or not, alike.
TEST_P(StoppedInAWait, GoesOnAsPlayedThrough) {
    const Mode& mode = GetParam();
    const bool knockout = mode.stage >= 4;
    const std::unique_ptr<TempFolder> paused = paused_match(mode);
    ASSERT_TRUE(paused);
    struct Case {
        const char* what;
        int kicks;
        double x, y, vx, vy;  // the ball as the match is continued
        int last_touch;
        double press_ms;      // when team 1's upper kick button is pressed, in a wait (<0: never)
        StopAt stop;
        Outcome played;  // as the match goes on played through; holders "2:*" for any one of team 2
        // Where the ball and players are put once the match has arrived, for
        // a moment too short to reach from the continue.
        std::function<void(match::Match&)> place = {};
    } cases[] = {
        {"a throw-in", 5, 1120, 90, 0, -60, 9, 400, at_ms(500),
         {"2:*", "2:*", "Throw-in", 5, false, {1, 1}}},
        {"a throw-in after the last kick", 0, 1120, 90, 0, -60, 9, 400, at_ms(500),
         knockout ? Outcome{"2:*", "2:*", "Throw-in", 1, false, {1, 1}} : Outcome{"", "", "", 0, true, {1, 1}}},
        {"a throw-in near the corner", 5, 1300, 140, 300, -300, 9, 400, at_ms(500),
         {"2:4", "2:4", "Throw-in", 5, false, {1, 1}}},
        // Out over the touch line, then over the goal line after the press:
        // the one crossing gives the throw-in alone.
        {"a throw-in, then the goal line", 5, 1340, 80, 120, -20, 9, 300, at_ms(400),
         {"2:4", "2:4", "Throw-in", 5, false, {1, 1}}},
        // Over the goal line, then, after the press, the touch line: the
        // corner its last touch gives, then the throw-in.
        {"the goal line, then a throw-in", 5, 1340, 125, 120, -100, 29, 350, at_ms(500),
         {"1:11 2:2", "2:2", "Throw-in", 5, false, {1, 1}}},
        {"a catch by the goalkeeper", 0, 1250, 420, 50, 0, 9, -1,
         [](const match::Match& m, double) { return m.z.ostatni_dot == 21; },
         {"2:1", knockout ? "2:1" : "", "", knockout ? 1 : 0, !knockout, {1, 1}}},
        // A pass met by team 1's goalkeeper's swing, then over the goal line
        // beside the post: his catch, then the corner it gives team 2.
        {"a catch, then a corner", 5, 700, 150, 0, 0, 29, -1, when_owed(1, true),
         {"1:1 2:11", "2:11", "Corner", 5, false, {1, 1}},
         [](match::Match& m) {
             m.z.podanie = 1;
             m.pilkarz_1[1]->y = 285;
             m.ball->body()->set_position(62, 280);
             m.ball->body()->set_velocity(-600, 0);
         }},
        // A pass met by team 1's player 4, then on by his neighbour 5 within
        // the 50 ms: both catch, and the ball lies on the spot of 5.
        {"two catches", 5, 700, 150, 0, 0, 29, -1, when_owed(2, false), {"1:4 1:5", "1:5", "", 5, false, {1, 1}},
         [](match::Match& m) {
             m.z.podanie = 1;
             const match::SideLists l = m.lists(1);
             // The two 100 apart, the upper near the bottom of his swing.
             const int upper = l.home_y[4] < l.home_y[5] ? 4 : 5, lower = 9 - upper;
             const double dx = l.home_x[4] - l.home_x[5];
             m.pilkarz_1[upper]->y = l.home_y[upper] + l.swing_range[upper] - 10;
             m.pilkarz_1[lower]->y = m.pilkarz_1[upper]->y + std::sqrt(100 * 100 - dx * dx);
             const double x4 = l.home_x[4], y4 = m.pilkarz_1[4]->y;
             const double ux = (l.home_x[5] - x4) / 100, uy = (m.pilkarz_1[5]->y - y4) / 100;
             m.ball->body()->set_position(x4 + 35 * ux, y4 + 35 * uy);
             m.ball->body()->set_velocity(900 * ux, 900 * uy);
         }},
        {"a roll straight down to the goalkeeper", 0, 1322, 150, 0, 80, 9, -1, at_ms(500),
         {"2:1", knockout ? "2:1" : "", "", knockout ? 1 : 0, !knockout, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Outcome> played;
        for (Stop stop : {Stop::None, Stop::SuspendAndResume, Stop::CloseAndContinue, Stop::BackKeyAndResume}) {
            SCOPED_TRACE(name_of(stop));
            GameRun r(paused->path, mode);
            set_paused_match(r, {1, 1}, c.kicks, 0, c.x, c.y, c.vx, c.vy, c.last_touch);
            ASSERT_EQ(r.continue_match(), full(mode.match));
            match::Match* m = r.match();
            ASSERT_NE(m, nullptr);
            if (c.place) {
                r.settle_until(mode.match);
                c.place(*m);
            }
            const double t0 = r.h().app().now_ms();
            auto t = [&] { return r.h().app().now_ms() - t0; };
            for (bool pressed = false; !c.stop(*m, t()); r.h().frames(1)) {
                ASSERT_LT(t(), 3000) << "never came to the moment of the stop";
                ASSERT_FALSE(m->ended());
                if (!pressed && c.press_ms >= 0 && t() >= c.press_ms) {
                    ASSERT_EQ(m->z.aut + m->z.rog, 1) << "no restart waits";
                    ASSERT_TRUE(r.h().press("buttonLG_wcisniety"));
                    ASSERT_EQ(m->z.aut + m->z.rog, 0) << "the press was no kick command";
                    pressed = true;
                }
            }

            std::unique_ptr<GameRun> relaunched;
            GameRun* on = stop_and_bring_back(r, stop, relaunched);
            m = on->match();
            ASSERT_NE(m, nullptr) << on->scene();
            for (double waited = 0; !settled(*m) && waited < 3000; waited += on->h().app().frame_ms())
                on->h().frames(1);
            const Outcome o = outcome_of(*m);
            if (!played) {
                Outcome expected = c.played;
                const bool one_of_team_2 = o.holders.rfind("2:", 0) == 0 && o.holders.find(' ') == std::string::npos;
                if (expected.holders == "2:*" && one_of_team_2) expected.holders = expected.ball_on = o.holders;
                EXPECT_EQ(o, expected);
                played = o;
            } else {
                EXPECT_EQ(o, *played);
            }
            if (o.ended) {
                EXPECT_EQ(on->g->last_request().name, full(mode.result));
                on->settle_until(mode.result);
                ASSERT_TRUE(on->result_shown()) << on->scene();
                EXPECT_EQ(taken_result(*on), std::optional<Score>(o.score));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, StoppedInAWait, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<Mode>& i) { return std::string(i.param.name); });

// A World Cup file from before the saved match carried its stage: the group
// match paused there is continued by the group screen's "   Play   " with
// its score and kicks left.
TEST(PausedWorldCupMatch, FromBeforeTheStageWasSavedIsContinued) {
    const Mode& mode = kModes[2];
    ASSERT_EQ(mode.stage, 1);
    const std::unique_ptr<TempFolder> paused = paused_match(mode);
    GameRun r(paused->path, mode);
    Json f = r.g->save();
    ASSERT_EQ(f["s_mecz_pausa_WC"], 0);
    ASSERT_EQ(f.erase("s_stageWC"), 1u);
    r.h().write_save_file("nazwa_save", f.dump());

    ASSERT_EQ(r.continue_match(), full(mode.match));
    match::Match* m = r.match();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->ended());
    EXPECT_EQ((Score{m->z.gol1, m->z.gol2}), (Score{2, 1}));
    EXPECT_EQ(m->z.ile_krokow, 3);
    EXPECT_EQ(m->hud.goals_1->text(), "2");
    EXPECT_EQ(m->hud.goals_2->text(), "1");
    EXPECT_EQ(m->hud.kick_counter->text(), "3");
}

INSTANTIATE_TEST_SUITE_P(Modes, MatchEnd, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<Mode>& i) { return std::string(i.param.name); });

}  // namespace
