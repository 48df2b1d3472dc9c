// `wc_koniec`: the results of a group matchday. Arriving from the World Cup
// match it takes the user's score, settles the seven other fixtures, adds the
// points, re-forms the quarter-final ties, moves the stage on and stores it
// all; it shows the matchday's eight results and leads back to the group screen.
#include <string>

#include "platform/app.h"
#include "scenes/kit.h"
#include "scenes/screens.h"
#include "scenes/tournament_file.h"
#include "scenes/tournament_look.h"
#include "worldcup/matchday.h"
#include "worldcup/routes.h"

namespace scenes {

namespace {

namespace tf = tournament_file;

constexpr double kFirstRowY = 215;
constexpr double kRowStep = 65;
constexpr double kRowSize = 40;
constexpr double kGoalsFromColon = 60;
constexpr double kNameFromColon = 110;
constexpr double kFlagFromColon = 435;
constexpr double kButtonFromEdge = 40;

const char* matchday_name(int stage) {
    switch (stage) {
        case 1: return "Group stage, 1st match";
        case 2: return "Group stage, 2nd match";
        case 3: return "Group stage, 3rd match";
        default: return "";
    }
}

struct koniec_settings : kit::settings {
    std::string nazwa_save_wc = tf::nazwa_save_wc;
};

class Koniec final : public kit::Screen<koniec_settings> {
public:
    Koniec() : Screen({.holds_music = true}) {}

private:
    void draw() override {
        load_tournament_state();
        draw_matchday_screen();
        decide_matchday();
        draw_matchday_results();
    }

    void load_tournament_state() {
        platform::Store& store = app().store();
        if (store.read(settings.nazwa_save)) {
            user_nation_ = tf::read_nation(store, tf::s_dr1_WC).value_or(1);
            goals_ = tf::read_match_goals(store);
        }
        tf::read_tournament(store, tournament_);
        arrival_stage_ = tournament_.stage;
        // A stage on file that is no stage at all is not taken for matchday 1.
        const auto stored = store.get(settings.nazwa_save_wc, tf::s_stage);
        if (stored && !tf::stage_from_json(*stored)) arrival_stage_ = 0;
    }

    void draw_matchday_screen() {
        background();
        title("World CUP")->name = "title";
        subtitle(matchday_name(arrival_stage_))->name = "subtitle";
        button({.name = "nex", .label = "   RETURN   ", .x = W() / 2, .y = H() - kButtonFromEdge,
                .width = kit::kNarrowButton});
    }

    // The matchday of arrival, settled on file in one store of the tournament
    // before the stage moves on: an interruption at any point leaves either
    // the matchday unplayed (and the next arrival settles exactly its
    // unplayed fixtures) or all of it stored.
    void decide_matchday() {
        if (!worldcup::is_group_stage(arrival_stage_)) return;
        platform::Store& store = app().store();
        tf::app_random random(app().random());
        worldcup::settle_matchday(tournament_, user_nation_, goals_, app().clock_seconds(), random);
        store.write(settings.nazwa_save, {{tf::s_czy_losowano, 1}});
        tf::write_tournament(store, tournament_);
        // The score is taken: the finished match is no longer to be continued.
        store.write(settings.nazwa_save, {{tf::s_czy_losowano, 0}, {tf::s_mecz_pausa_WC, 1}});
    }

    // Rows 1-2 group A, 3-4 B, 5-6 C, 7-8 D: the matchday's two fixtures each.
    void draw_matchday_results() {
        if (!worldcup::is_group_stage(arrival_stage_)) return;
        int row = 0;
        for (int group = 1; group <= worldcup::kGroups; ++group) {
            const worldcup::group_results& r = tournament_.results[static_cast<std::size_t>(group - 1)];
            for (int f : worldcup::matchday_fixtures(arrival_stage_)) {
                const worldcup::fixture& places = worldcup::fixture_of(f);
                const auto i = static_cast<std::size_t>(f - 1);
                draw_row(++row, {tournament_.groups.at(group, places.left), r.bramki_lewe[i], -1},
                         {tournament_.groups.at(group, places.right), r.bramki_prawe[i], 1});
            }
        }
    }

    struct side {
        int nation;
        int goals;
        double sign;  // -1 left of the ":", +1 right of it
    };

    // Symmetric about the centre line: ":", then outwards the goals, the name, the flag.
    void draw_row(int row, const side& left, const side& right) {
        const std::string key = "row" + std::to_string(row);
        const double cx = W() / 2;
        const double y = kFirstRowY + kRowStep * (row - 1);
        text(":", cx, y, kRowSize)->name = key + "_colon";
        for (const side& s : {left, right}) {
            const std::string prefix = key + (s.sign < 0 ? "_left" : "_right");
            text(std::to_string(s.goals), cx + s.sign * kGoalsFromColon, y, kRowSize)->name = prefix + "_goals";
            platform::Text* name =
                text(tournament_look::nation_name(s.nation), cx + s.sign * kNameFromColon, y, kRowSize);
            name->name = prefix + "_name";
            name->anchor_x = s.sign < 0 ? 1 : 0;
            const std::string flag = tournament_look::flag_image_path(s.nation);
            if (!flag.empty()) platform::new_image(view(), flag, cx + s.sign * kFlagFromColon, y)->name = prefix + "_flag";
        }
    }

    // After the match that brought us here has saved itself on its hide.
    void shown() override { save_matchday_tables(); }

    void save_matchday_tables() {
        app().store().write(settings.nazwa_save, {{tf::gole1WC, 0}, {tf::gole2WC, 0}, {tf::s_odnowa_mecz_WC, 1}});
    }

    // `on_matchday_return_button`, after the kit's click.
    void on_button(const std::string& name) override {
        if (name == "nex") go_to(worldcup::matchday_return_scene());
    }

    int user_nation_ = 1;
    worldcup::match_goals goals_;
    worldcup::tournament tournament_;
    int arrival_stage_ = 1;
};

}  // namespace

std::unique_ptr<platform::Scene> make_wc_koniec() { return std::make_unique<Koniec>(); }

}  // namespace scenes
