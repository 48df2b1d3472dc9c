// `wc_cont`: a tournament in progress, offered again from the start menu:
// where it stands (the stage, and in the group stage the user's group) and
// "  Continue  " to the screen of that stage, or "  New Game  " to give it up.
#include <array>
#include <string>

#include "match/nations.h"
#include "platform/app.h"
#include "scenes/group_table.h"
#include "scenes/kit.h"
#include "scenes/screens.h"
#include "scenes/tournament_file.h"
#include "worldcup/routes.h"
#include "worldcup/standings.h"

namespace scenes {

namespace {

namespace tf = tournament_file;

constexpr double kLabelY = 150;
constexpr double kLabelSize = 50;
constexpr double kFirstNameY = 235;
constexpr double kNameStep = 50;
constexpr double kNameSize = 40;
constexpr double kBoxW = 460;

const char* stage_label(int stage) {
    switch (stage) {
        case 4: return "Quarter finals";
        case 5: return "Semi-finals";
        case 6: return "Final";
        default: return "Group stage";
    }
}

struct cont_settings : kit::settings {
    std::string nazwa_save_wc = tf::nazwa_save_wc;
    int nr_druzyny = 1;
    int stage = 1;
    int ktora_grupe_wys = 1;
};

class WcCont final : public kit::Screen<cont_settings> {
private:
    void draw() override {
        draw_tournament_continue();
        show_tournament_summary();
    }

    void draw_tournament_continue() {
        background();
        title("Continue Game")->name = "title";
        button({.name = "con", .label = "  Continue  ", .x = W() / 2, .y = H() / 2 + 130});
        button({.name = "ng", .label = "  New Game  ", .x = W() / 2, .y = H() / 2 + 230});
    }

    void show_tournament_summary() {
        read_tournament();
        text(stage_label(settings.stage), W() / 2, kLabelY, kLabelSize)->name = "stage_label";

        const int group = worldcup::group_of(groups_, settings.nr_druzyny);
        settings.ktora_grupe_wys = group == 0 ? 1 : group;
        const auto& places = groups_.gr[static_cast<std::size_t>(settings.ktora_grupe_wys - 1)];
        // The first of places 1-3 holding the user, else the fourth, is gold.
        std::size_t gold = 3;
        for (std::size_t p = 0; p < 3; ++p) {
            if (places[p] == settings.nr_druzyny) {
                gold = p;
                break;
            }
        }
        const bool group_stage = settings.stage < worldcup::kQuarterStage;
        const double box_h = kNameStep * worldcup::kPlaces + 20;
        platform::Rect* box = platform::new_rect(view(), W() / 2, kFirstNameY + kNameStep * 1.5, kBoxW, box_h);
        box->name = "names_box";
        box->fill = group_table::kPanelFill;
        box->stroke_width = group_table::kPanelBorder;
        box->visible = group_stage;
        for (std::size_t p = 0; p < places.size(); ++p) {
            platform::Text* t =
                text(match::nation_name_upper(places[p]), W() / 2, kFirstNameY + kNameStep * double(p), kNameSize);
            t->name = "name" + std::to_string(p + 1);
            if (p == gold) t->color = kit::kGold;
            t->visible = group_stage;
        }
    }

    // The user's nation, the draw and the stage; until the draw is read no
    // place holds a nation.
    void read_tournament() {
        platform::Store& store = app().store();
        if (store.read(settings.nazwa_save)) settings.nr_druzyny = tf::read_nation(store, tf::s_dr1_WC).value_or(1);
        for (auto& g : groups_.gr) g.fill(0);
        if (!store.read(settings.nazwa_save_wc)) return;
        if (const auto j = store.get(settings.nazwa_save_wc, tf::s_grupy))
            if (const auto g = tf::groups_from_json(*j)) groups_ = *g;
        if (const auto j = store.get(settings.nazwa_save_wc, tf::s_stage))
            if (const auto s = tf::stage_from_json(*j)) settings.stage = *s;
    }

    // `on_tournament_continue_button`, after the kit's click.
    void on_button(const std::string& name) override {
        if (name == "con")
            go_to(worldcup::continue_scene(settings.stage, tf::read_decided_flags(app().store())));
        if (name == "ng") {
            tf::reset_tournament_flags(app().store());
            go_to("wc_diff");
        }
    }

    worldcup::groups groups_;
};

}  // namespace

std::unique_ptr<platform::Scene> make_wc_cont() { return std::make_unique<WcCont>(); }

}  // namespace scenes
