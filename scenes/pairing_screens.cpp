#include "scenes/pairing_screens.h"

#include "platform/app.h"
#include "scenes/knockout_frame.h"
#include "scenes/tournament_file.h"
#include "worldcup/routes.h"

namespace scenes {

const std::array<PairingMember, 3> kPairingMembers = {{
    {"wc_jedczwa", worldcup::kQuarterStage, "Quarter finals, 1/4"},
    {"wc_semi", worldcup::kSemiStage, "Semi-finals, 1/2"},
    {"wc_ft", worldcup::kFinalStage, nullptr},
}};

const PairingMember& pairing_member(const std::string& scene) { return kit::variant_of(kPairingMembers, scene); }

namespace {

namespace tf = tournament_file;

class Pairing : public knockout::Frame {
public:
    explicit Pairing(const PairingMember& m) : Frame({}), member_(m) {}

private:
    // Everything shown and decided is fixed here, from the files as they stand.
    void draw() override {
        load_tournament_state();
        draw_knockout_screen(member_.subtitle, {"   Play   ", true});
        draw_stage_ties();
    }

    void load_tournament_state() {
        user_nation_ = read_user_nation();
        tf::read_tournament(app().store(), tournament_);
    }

    void draw_stage_ties() {
        const auto ties = worldcup::stage_ties(tournament_, member_.stage);
        draw_ties(ties, {member_.subtitle, false}, user_nation_);
        // The first side holding the user's nation: the other side is the opponent.
        if (!worldcup::is_nation(user_nation_)) return;
        for (const worldcup::knockout_tie& t : ties) {
            if (t.nation_left == user_nation_) {
                next_match_id_ = t.nation_right;
                break;
            }
            if (t.nation_right == user_nation_) {
                next_match_id_ = t.nation_left;
                break;
            }
        }
    }

    // The match reads the stage when it is shown, so it is on record before
    // "   Play   " can act.
    void shown() override { enter_stage(); }

    void enter_stage() { app().store().write(tf::nazwa_save_wc, {{tf::s_stage, member_.stage}}); }

    // `on_pairing_button`, after the kit's click.
    void on_button(const std::string& name) override {
        if (name == "pre") go_to(worldcup::knockout_back_scene(member_.stage));
        if (name != "nex") return;
        const std::string next = worldcup::pairing_forward_scene(member_.stage, tournament_.advance_flags);
        if (next == "wc_game") save_next_opponent();
        go_to(next);
    }

    void save_next_opponent() { app().store().write(tf::nazwa_save, {{tf::nr_druzyny2WC, next_match_id_}}); }

    const PairingMember& member_;
    int user_nation_ = 1;
    int next_match_id_ = 1;
    worldcup::tournament tournament_;
};

}  // namespace

std::unique_ptr<platform::Scene> make_pairing(const PairingMember& member) {
    return std::make_unique<Pairing>(member);
}

}  // namespace scenes
