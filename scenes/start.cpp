// The start menu, hub of the app: the three modes, and a row of icons for
// sound, music, about, help and the app's page in the store. Created once
// per run and never removed.
#include <string>

#include "platform/app.h"
#include "scenes/kit.h"
#include "scenes/registry.h"
#include "scenes/screens.h"

namespace scenes {

namespace {

struct start_settings : kit::settings {
    std::string save_odnowa = "s_odnowa";
    std::string save_odnowaS2 = "s_odnowaS2";
    std::string save_odnowa_WC = "s_odnowa_WC";
    std::string save_gra_rodzaj = "s_gra_rodzaj";
};

class Start final : public kit::Screen<start_settings> {
public:
    Start() : kit::Screen<start_settings>(kit::look{kit::menu_colors(), true, true}) {}

private:
    // A mode button: where it goes with a stored match, where without, and
    // the mode number it records.
    struct Mode {
        std::string start_settings::*flag;
        const char* saved;
        const char* fresh;
        int kind;
    };

    void draw() override {
        draw_menu();
        draw_icon_row();
    }

    void draw_menu() {
        background();
        platform::new_image(view(), "images/wc_napis.png", W() / 2, 100);
        button({"hvh", "  Human vs Human  ", W() / 2, H() / 2 - 150});
        button({"hvc", "  Human vs Computer  ", W() / 2, H() / 2 - 50});
        button({"wc", "    World Cup    ", W() / 2, H() / 2 + 50});
        picture("images/pilkarz1_b1.png", W() / 2 - 300, H() / 2 - 150);
        picture("images/pilkarz1_b1.png", W() / 2 + 300, H() / 2 - 150);
        picture("images/pilkarz1_b1.png", W() / 2 - 300, H() / 2 - 50);
        picture("images/komputer_b1.png", W() / 2 + 300, H() / 2 - 50);
        picture("images/puchar_b1.png", W() / 2 - 300, H() / 2 + 50);
    }

    // Half its natural size; no listener, so touches go through to the buttons.
    void picture(const char* path, double x, double y) {
        platform::Image* im = platform::new_image(view(), path, x, y);
        im->xscale = im->yscale = 0.5;
    }

    void draw_icon_row() {
        const double y = H() / 2 + 300;
        sound_on_ = icon("sound_on", "images/sound.png", W() / 2 - 300, y);
        sound_off_ = icon("sound_off", "images/sound_n.png", W() / 2 - 300, y);
        music_on_ = icon("music_on", "images/music.png", W() / 2 - 150, y);
        music_off_ = icon("music_off", "images/music_n.png", W() / 2 - 150, y);
        icon("about", "images/info.png", W() / 2, y);
        icon("help", "images/help_icon.png", W() / 2 + 150, y);
        icon("rate", "images/rate.png", W() / 2 + 300, y);
        show_toggles();
    }

    platform::ImageButton* icon(const char* name, const char* image, double x, double y) {
        platform::ImageButtonOptions o;
        o.name = name;
        o.image = o.pressed_image = image;
        o.x = x;
        o.y = y;
        o.width = o.height = 80;
        o.on_event = handler();
        return platform::new_image_button(view(), o);
    }

    // Of each pair, the button naming the present state is the one shown.
    void show_toggles() {
        sound_on_->visible = settings.sound_on == 1;
        sound_off_->visible = !sound_on_->visible;
        music_on_->visible = settings.music_on == 1;
        music_off_->visible = !music_on_->visible;
    }

    void on_button(const std::string& name) override {
        if (name == "hvh") return mode({&start_settings::save_odnowa, "cont", "pvp_wyb", 0});
        if (name == "hvc") return mode({&start_settings::save_odnowaS2, "cont_comp", "diff_comp", 1});
        if (name == "wc") return mode({&start_settings::save_odnowa_WC, "wc_cont", "wc_diff", 2});
        if (name == "about" || name == "help") return go_to(name);
        if (name == "rate") {
            app().open_url(app().store_url());
            return;
        }
        if (name == "music_on") {
            settings.music_on = 0;
            show_toggles();
            kit::stop_menu_music(app());
            save_audio_settings();
        } else if (name == "music_off") {
            settings.music_on = 1;
            show_toggles();
            save_audio_settings();
            kit::play_menu_music(app(), sounds_);
        } else if (name == "sound_on") {
            settings.sound_on = 0;
            show_toggles();
            save_audio_settings();
        } else if (name == "sound_off") {
            settings.sound_on = 1;
            show_toggles();
            save_audio_settings();
        }
    }

    // The move first, then the mode number, whichever target was chosen. A
    // missing flag or a cabinet that does not load means no stored match.
    void mode(const Mode& m) {
        platform::Store& store = app().store();
        const bool stored = store.read(settings.nazwa_save) &&
                            store.get_number(settings.nazwa_save, settings.*m.flag) == 0.0;
        go_to(stored ? m.saved : m.fresh);
        save_game_kind(m.kind);
    }

    void save_audio_settings() {
        app().store().write(settings.nazwa_save,
                            {{settings.save_sound_on, settings.sound_on}, {settings.save_music_on, settings.music_on}});
    }

    void save_game_kind(int kind) { app().store().write(settings.nazwa_save, {{settings.save_gra_rodzaj, kind}}); }

    platform::ImageButton* sound_on_ = nullptr;
    platform::ImageButton* sound_off_ = nullptr;
    platform::ImageButton* music_on_ = nullptr;
    platform::ImageButton* music_off_ = nullptr;
};

}  // namespace

std::unique_ptr<platform::Scene> make_start() { return std::make_unique<Start>(); }

}  // namespace scenes
