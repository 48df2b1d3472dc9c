// `wc_grupa`: the group screen, home of a tournament. The user's group with
// its table, fixtures and next match; "   Play   " into the group match, or
// "   1/4   " into the knockout stages once the groups are over; the other
// three groups; back to the start menu. A new tournament is drawn here.
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "scenes/group_table.h"
#include "scenes/kit.h"
#include "scenes/screens.h"
#include "scenes/tournament_file.h"
#include "scenes/tournament_look.h"
#include "worldcup/draw.h"
#include "worldcup/routes.h"
#include "worldcup/standings.h"

namespace scenes {

namespace {

namespace tf = tournament_file;

constexpr double kNextLabelY = 530;
constexpr double kNextLineY = 590;
// Gap on each side of the colon before scaling; draw_group_screen() multiplies it by the view's
// list_fit().
constexpr double kNextFromColon = 30;
constexpr double kOtherButtonsX = group_table::kPanelLeft + 100;
constexpr double kOtherButtonsY = group_table::kPanelTop + group_table::kPanelH + 60;
constexpr double kOtherButtonsStep = 80;
constexpr double kBottomFromEdge = 40;
constexpr double kBottomFromCentre = 150;

struct grupa_settings : kit::settings {
    std::string nazwa_save_wc = tf::nazwa_save_wc;
    int nr_druzyny = 1;
    int ktora_grupe_wys = 1;
    // The opponent's nation number, not a match index: show_next_match() fills it and
    // save_next_opponent() stores it. It keeps its old value when no next match is found.
    int next_match_id = 1;
    int przycisk_wys_gr = 2;
};

// Works on one in-memory tournament_, filled from the store or by a new draw, and writes it back
// on leaving, suspend and exit. Its buttons pass the choice on through the main cabinet before
// changing scene.
class Grupa final : public kit::Screen<grupa_settings> {
private:
    // The order matters: the stage must be loaded before the widgets are made, because it decides
    // their visibility and the forward label. The widgets must exist before text is put in them,
    // and show_user_group() must settle ktora_grupe_wys before the other groups are labelled.
    void draw() override {
        const bool drew = load_or_draw_tournament();
        draw_group_screen();
        show_user_group();
        label_group_buttons();
        // The store holds what is shown before any other screen can read it.
        if (drew) store_new_draw();
    }

    // The user's nation, then the tournament in progress or a new draw; true
    // when it drew. A main cabinet that does not load leaves the defaults.
    bool load_or_draw_tournament() {
        platform::Store& store = app().store();
        if (!store.read(settings.nazwa_save)) return false;
        settings.nr_druzyny = tf::read_nation(store, tf::s_dr1_WC).value_or(1);
        if (tournament_in_progress()) {
            tf::read_tournament(store, tournament_);
            return false;
        }
        tf::app_random random(app().random());
        // Only the groups are set here; stage and results keep what tournament_ already holds.
        tournament_.groups = worldcup::draw_groups(app().clock_seconds(), random);
        return true;
    }

    // Both callers load nazwa_save first. The flag is inverted: save_tournament_state() leaves 0
    // for a tournament under way, while reset_tournament_flags() writes 1, which leads to a new
    // draw.
    bool tournament_in_progress() {
        return app().store().get_number(settings.nazwa_save, tf::s_odnowa_WC) == 0.0;
    }

    // A new tournament leaves nothing of the last one behind: no knockout
    // stage decided and no World Cup match waiting to be continued.
    void store_new_draw() {
        // For the pause flag 1 means nothing is waiting; wc_game writes 0 when a match can be
        // continued.
        app().store().write(settings.nazwa_save, {{tf::s_mecz_pausa_WC, 1},
                                                  {tf::s_czy_losowano_quarter, 0},
                                                  {tf::s_czy_losowano_semi, 0},
                                                  {tf::s_czy_losowano_final, 0}});
        // Comes after the flags, since this call also marks the tournament as in progress; the old
        // knockout flags are cleared by then.
        save_tournament_state();
    }

    void save_tournament_state() { tf::save_tournament_state(app().store(), tournament_); }

    bool group_stage() const { return worldcup::is_group_stage(tournament_.stage); }

    void draw_group_screen() {
        const platform::Color w = group_table::kWhite;
        view_.emplace(view(), app(), std::array<platform::Color, 4>{w, w, w, w});
        // The gap shrinks or grows with the lists: at a fit of 1 the names end and start 30 from
        // the colon, at 0.5 they do so 15 from it.
        const double fx = view_->fixtures_x(), size = view_->list_size(), apart = kNextFromColon * view_->list_fit();
        next_label_ = text("Next match", fx, kNextLabelY, size);
        next_label_->name = "ne_ma";
        next_left_ = text("", fx - apart, kNextLineY, size);
        next_left_->name = "tx_next_d1";
        // Anchored at its right edge, and the right name at its left edge, so names of any length
        // grow away from the colon.
        next_left_->anchor_x = 1;
        next_colon_ = text(":", fx, kNextLineY, size);
        next_colon_->name = "dw7";
        next_right_ = text("", fx + apart, kNextLineY, size);
        next_right_->name = "tx_next_d2";
        next_right_->anchor_x = 0;
        // Outside the group stage the four texts are hidden, not left out, so show_next_match()
        // can use the pointers without a null check.
        for (platform::Text* t : {next_label_, next_left_, next_colon_, next_right_}) t->visible = group_stage();
        create_group_buttons();
    }

    void create_group_buttons() {
        const double y = H() - kBottomFromEdge;
        button({.name = "pre", .label = "   <   ", .x = W() / 2 - kBottomFromCentre, .y = y, .width = 200,
                .label_size = 35});
        button({.name = "nex",
                .label = group_stage() ? "   Play   " : "   1/4   ",
                .x = W() / 2 + kBottomFromCentre,
                .y = y,
                .width = kit::kNarrowButton,
                .forward = true});
        // The digit in each name is the button's slot, which on_button() reads back, not the
        // number of the group it shows. gr4 sits beside gr2 and gr3 below it.
        const struct {
            const char* name;
            double x, y;
        } others[] = {{"gr2", kOtherButtonsX, kOtherButtonsY},
                      {"gr3", kOtherButtonsX, kOtherButtonsY + kOtherButtonsStep},
                      {"gr4", kOtherButtonsX + 230, kOtherButtonsY}};
        for (const auto& o : others)
            other_buttons_.push_back(
                button({.name = o.name, .label = "", .x = o.x, .y = o.y, .width = 200, .label_size = 35}));
    }

    // The user's group, its ties to the quarter-finals, the table, the next
    // match and the fixtures.
    void show_user_group() {
        const worldcup::groups& g = tournament_.groups;
        settings.ktora_grupe_wys = worldcup::group_of(g, settings.nr_druzyny);
        // A nation found in no group gives 0, which would turn the group - 1 indexes below into
        // -1; group 1 is shown instead.
        if (settings.ktora_grupe_wys == 0) settings.ktora_grupe_wys = 1;
        const int group = settings.ktora_grupe_wys;
        worldcup::form_quarter_finals(tournament_, settings.nr_druzyny);
        const worldcup::standings s = worldcup::build_standings(g, tournament_.results);
        view_->show_table(s[static_cast<std::size_t>(group - 1)], settings.nr_druzyny);
        show_next_match();
        view_->show_fixtures(g, group, tournament_.results[static_cast<std::size_t>(group - 1)]);
    }

    void show_next_match() {
        worldcup::next_match m;
        // With no next match the names stay blank.
        if (!worldcup::find_next_match(tournament_.groups, settings.nr_druzyny, tournament_.stage, m)) return;
        next_left_->set_text(tournament_look::nation_name(m.nation_left));
        next_right_->set_text(tournament_look::nation_name(m.nation_right));
        settings.next_match_id = m.opponent;
    }

    void label_group_buttons() {
        view_->show_letter(settings.ktora_grupe_wys);
        const std::array<int, 3> others = worldcup::other_groups(settings.ktora_grupe_wys);
        // Relies on other_buttons_ holding gr2, gr3, gr4 in creation order, one for each entry of
        // others.
        for (std::size_t i = 0; i < others.size(); ++i)
            other_buttons_[i]->label->set_text(std::string("   Group ") + worldcup::group_letter(others[i]) + "   ");
    }

    void shown() override {
        // The callback captures this, so the listener has to be removed before the scene goes;
        // hide() does that through detach().
        listener_ = app().add_system_listener([this](platform::SystemEvent e) { on_group_system_event(e); });
    }

    void hide(platform::Phase phase) override {
        // Acting on one phase only keeps the save and the detach from running twice for one
        // departure.
        if (phase != platform::Phase::Will) return;
        save_tournament_state();
        detach();
    }

    void detach() {
        // An id of 0 means no listener is registered, which makes a repeated call harmless.
        if (listener_ == 0) return;
        app().remove_system_listener(listener_);
        listener_ = 0;
    }

    void on_group_system_event(platform::SystemEvent e) {
        if (e == platform::SystemEvent::Exit || e == platform::SystemEvent::Suspend) save_tournament_state();
        if (e == platform::SystemEvent::Resume) reload_tournament();
    }

    // What the suspend stored, read again; never a new draw, so the
    // tournament on file stays the one on screen.
    void reload_tournament() {
        platform::Store& store = app().store();
        // If the cabinet fails to load or no tournament is marked in progress, the one in memory
        // is kept.
        if (!store.read(settings.nazwa_save) || !tournament_in_progress()) return;
        settings.nr_druzyny = tf::read_nation(store, tf::s_dr1_WC).value_or(1);
        tf::read_tournament(store, tournament_);
    }

    // `on_group_button`, after the kit's click.
    void on_button(const std::string& name) override {
        if (name == "pre") go_to("start");
        if (name == "nex") forward();
        if (name.rfind("gr", 0) == 0 && name.size() == 3) {
            // Turns the digit character into its number: "gr3" gives 3. The slot is stored before
            // go_to(), so it is on file when the next screen opens.
            settings.przycisk_wys_gr = name[2] - '0';
            app().store().write(settings.nazwa_save, {{tf::s_przycisk_gr, settings.przycisk_wys_gr}});
            go_to("wc_grupa_inna");
        }
    }

    void forward() {
        if (group_stage()) {
            save_next_opponent();
            go_to("wc_game");
            return;
        }
        // An absent or damaged flag reads as 0, so the route is then chosen as if the
        // quarter-finals were undecided.
        const int quarter = tf::read_flag(app().store(), tf::s_czy_losowano_quarter);
        go_to(worldcup::group_forward_scene(tournament_.stage, quarter));
    }

    void save_next_opponent() {
        // Both keys go in one write, made before wc_game is opened; that mode names
        // s_odnowa_mecz_WC as its save marker.
        app().store().write(settings.nazwa_save,
                            {{tf::s_odnowa_mecz_WC, 1}, {tf::nr_druzyny2WC, settings.next_match_id}});
    }

    worldcup::tournament tournament_;
    // Empty until draw_group_screen() builds it, as it needs the scene's view; everything that
    // fills the table or the fixtures has to run after that.
    std::optional<group_table::View> view_;
    platform::Text* next_label_ = nullptr;
    platform::Text* next_left_ = nullptr;
    platform::Text* next_colon_ = nullptr;
    platform::Text* next_right_ = nullptr;
    std::vector<platform::TextButton*> other_buttons_;
    platform::ListenerId listener_ = 0;
};

}  // namespace

std::unique_ptr<platform::Scene> make_wc_grupa() { return std::make_unique<Grupa>(); }

}  // namespace scenes
