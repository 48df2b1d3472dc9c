// `wc_grupa_inna`: one of the three groups without the user's nation, its
// table and fixtures, chosen on the group screen. It only reads: nothing it
// does reaches either save file.
#include <string>

#include "platform/app.h"
#include "scenes/group_table.h"
#include "scenes/kit.h"
#include "scenes/screens.h"
#include "scenes/tournament_file.h"
#include "worldcup/standings.h"

namespace scenes {

namespace {

namespace tf = tournament_file;

constexpr double kButtonFromEdge = 40;

struct inna_settings : kit::settings {
    std::string nazwa_save_wc = tf::nazwa_save_wc;
    int nr_druzyny = 1;  // 0: not on file
    int przycisk_wys_gr = 2;  // 0: not on file
    int ktora_grupe_wys = 1;
};

class GrupaInna final : public kit::Screen<inna_settings> {
private:
    void draw() override {
        const platform::Color w = group_table::kWhite, g = group_table::kPaleGreen;
        view_.emplace(view(), app(), std::array<platform::Color, 4>{g, g, w, w});
        load_tournament_state();
        show_chosen_group();
        create_back_button();
    }

    // The tournament only with the choice that goes with it: when the main
    // cabinet does not load, neither is read.
    void load_tournament_state() {
        platform::Store& store = app().store();
        if (!store.read(settings.nazwa_save)) return;
        settings.przycisk_wys_gr =
            static_cast<int>(store.get_int(settings.nazwa_save, tf::s_przycisk_gr, 2, 4).value_or(0));
        settings.nr_druzyny = tf::read_nation(store, tf::s_dr1_WC).value_or(0);
        tf::read_tournament(store, tournament_);
    }

    void show_chosen_group() {
        const int user_group = worldcup::group_of(tournament_.groups, settings.nr_druzyny);
        settings.ktora_grupe_wys = user_group == 0 ? 1 : user_group;
        int shown = worldcup::other_group(settings.ktora_grupe_wys, settings.przycisk_wys_gr);
        if (shown == 0) shown = worldcup::other_groups(settings.ktora_grupe_wys)[2];
        const auto i = static_cast<std::size_t>(shown - 1);
        view_->show_letter(shown);
        view_->show_table(worldcup::build_standings(tournament_.groups, tournament_.results)[i]);
        view_->show_fixtures(tournament_.groups, shown, tournament_.results[i]);
    }

    void create_back_button() {
        button({.name = "pre", .label = "   <   ", .x = W() / 2, .y = H() - kButtonFromEdge,
                .width = kit::kNarrowButton});
    }

    void shown() override {
        listener_ = app().add_system_listener([this](platform::SystemEvent e) { on_group_system_event(e); });
    }

    void hide(platform::Phase phase) override {
        if (phase != platform::Phase::Will || listener_ == 0) return;
        app().remove_system_listener(listener_);
        listener_ = 0;
    }

    // A resume reads the tables again and leaves the view as it is.
    void on_group_system_event(platform::SystemEvent e) {
        if (e == platform::SystemEvent::Resume) load_tournament_state();
    }

    void on_button(const std::string& name) override {
        if (name == "pre") go_to("wc_grupa");
    }

    worldcup::tournament tournament_;
    std::optional<group_table::View> view_;
    platform::ListenerId listener_ = 0;
};

}  // namespace

std::unique_ptr<platform::Scene> make_wc_grupa_inna() { return std::make_unique<GrupaInna>(); }

}  // namespace scenes
