#include "scenes/stage_result_screens.h"

#include "platform/app.h"
#include "scenes/knockout_frame.h"
#include "scenes/tournament_file.h"
#include "worldcup/knockout.h"
#include "worldcup/routes.h"

namespace scenes {

const std::array<StageResultMember, 3> kStageResultMembers = {{
    {"wc_koniec2", worldcup::kQuarterStage, "Quarter finals, 1/4", "   1/2   ", false},
    {"wc_koniec_smi", worldcup::kSemiStage, "Semi-finals, 1/2", "   Finals   ", false},
    {"wc_koniec_ft", worldcup::kFinalStage, nullptr, "   End   ", true},
}};

const StageResultMember& stage_result_member(const std::string& scene) {
    return kit::variant_of(kStageResultMembers, scene);
}

namespace {

namespace tf = tournament_file;

class StageResult : public knockout::Frame {
public:
    explicit StageResult(const StageResultMember& m) : Frame({.holds_music = true}), member_(m) {}

private:
    void draw() override {
        load_tournament_state();
        decide_knockout_stage();
        draw_knockout_screen(member_.subtitle, {member_.forward, member_.last});
        draw_ties(worldcup::stage_ties(tournament_, member_.stage), {member_.subtitle, true}, user_nation_);
        if (member_.last) draw_podium(tournament_.final_stage);
    }

    void load_tournament_state() {
        platform::Store& store = app().store();
        user_nation_ = read_user_nation();
        match_goals_ = tf::read_match_goals(store);
        tf::read_tournament(store, tournament_);
    }

    // Settles the stage unless it is decided, then forms the next ties and
    // marks the user's advance (on every visit: the same ties come out of
    // settled ones). A settling is on file before its flag: ties, next ties
    // and advance flags first, so a stop in between leaves an undecided
    // stage that the next visit settles again, never a decided one with
    // empty ties.
    void decide_knockout_stage() {
        platform::Store& store = app().store();
        const std::string flag_key = tf::decided_key(member_.stage);
        const int flag = tf::read_flag(store, flag_key);
        tf::app_random random(app().random());
        const bool settled = worldcup::decide_knockout_stage(tournament_, member_.stage, flag, user_nation_,
                                                             match_goals_, app().clock_seconds(), random);
        if (!settled) return;
        store_stage_tables();
        // With the flag the score is taken: the finished match is no longer to be continued.
        store.write(tf::nazwa_save, {{flag_key, 1}, {tf::s_mecz_pausa_WC, 1}});
    }

    // The stage's ties, and on the first two screens the next ties and the advance flags.
    void store_stage_tables() {
        platform::KeyValues values = {tf::ties_value(tournament_, member_.stage)};
        if (!member_.last) {
            values.push_back(tf::ties_value(tournament_, member_.stage + 1));
            values.emplace_back(tf::s_awans, tf::to_json(tournament_.advance_flags));
        }
        app().store().write(tf::nazwa_save_wc, values);
    }

    // After the match that brought us here has saved itself on its hide.
    void shown() override { save_stage_tables(); }

    // The hand-over is cleared only on the screen of the stage in play: on a
    // visit back, the score keys belong to a later stage's paused match.
    void save_stage_tables() {
        if (tournament_.stage == member_.stage)
            app().store().write(tf::nazwa_save, {{tf::gole1WC, 0}, {tf::gole2WC, 0}, {tf::s_odnowa_mecz_WC, 1}});
        store_stage_tables();
    }

    // `on_stage_results_button`, after the kit's click.
    void on_button(const std::string& name) override {
        if (name == "pre") go_to(worldcup::knockout_back_scene(member_.stage));
        if (name != "nex") return;
        // Closing the tournament: the start menu then offers a new one.
        if (member_.last) tf::reset_tournament_flags(app().store());
        go_to(worldcup::results_forward_scene(member_.stage, tf::read_decided_flags(app().store())));
    }

    const StageResultMember& member_;
    int user_nation_ = 1;
    worldcup::match_goals match_goals_;
    worldcup::tournament tournament_;
};

}  // namespace

std::unique_ptr<platform::Scene> make_stage_result(const StageResultMember& member) {
    return std::make_unique<StageResult>(member);
}

}  // namespace scenes
