#pragma once
// The screen kit: what every menu screen is built from and lives by. One
// look (colours, font, white text buttons), one click on channel 6, one menu
// music on channel 7 started or stopped from the saved setting, one way to
// move on, and the removal of the scene just left.
//
// A menu screen derives from kit::Screen<its settings record>, draws in
// draw(), acts on its buttons in on_button(); the base runs the set-up
// order (sounds, load_audio_settings, draw) and the show "did" removal.
#include <string>

#include "platform/audio.h"
#include "platform/buttons.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/scene.h"

namespace platform {
class App;
}

namespace scenes::kit {

// ---- look ----

constexpr const char* kFont = "czcionka/Audiowide-Regular.ttf";
inline platform::FontSpec font() { return platform::FontSpec{kFont, false}; }

// A screen's text and background colours.
struct ui_colors {
    int colorR = 255, colorG = 255, colorB = 255;
    int colorBackR = 47, colorBackG = 79, colorBackB = 79;
    platform::Color text() const;
    platform::Color back() const;
};
ui_colors menu_colors();    // white on (47, 79, 79)
ui_colors result_colors();  // white on (69, 139, 116): the plain modes' result screens

constexpr platform::Color kButtonFill{255, 255, 255, 255};
constexpr platform::Color kGold{255, 215, 0, 255};  // the user's nation and a screen's forward button
constexpr platform::Color kForwardFill = kGold;
constexpr platform::Color kBorder{255, 255, 255, 255};
constexpr platform::Color kBorderPressed{200, 200, 200, 255};
constexpr platform::Color kBlack{0, 0, 0, 255};
constexpr double kButtonHeight = 60;
constexpr double kWideButton = 500;    // start, difficulty, continue, pause screens
constexpr double kNarrowButton = 215;  // selection screens, "   RETURN   "
constexpr double kLabelSize = 40;

// ---- the store's side ----

// The settings record of a screen that uses the store. A screen with keys of
// its own derives from it and adds a `save_...` field per key.
struct settings {
    std::string nazwa_save = "nazwa_save";
    std::string save_sound_on = "s_sound_on";
    std::string save_music_on = "s_music_on";
    int sound_on = 1;
    int music_on = 1;
};

// ---- sounds ----

constexpr int kClickChannel = 6;
constexpr int kMusicChannel = 7;
constexpr int kMusicFadeInMs = 5000;
constexpr const char* kClickFile = "fx/button.wav";
constexpr const char* kMusicFile = "fx/music.mp3";

// A screen's sounds: the click, and the menu music stream only on the screens
// that hold it (null elsewhere).
struct sounds {
    platform::SoundPtr click;
    platform::SoundPtr music;
};
sounds load_sounds(platform::App& app, bool holds_music);

// Reads s_sound_on and s_music_on into `s` (1 when missing or exactly 1, else
// 0, the rule the match reads s_sound_on by; a failed load keeps the record
// as it is), then plays the menu music on channel 7 when music is on and the
// screen holds it, or stops channel 7 when music is off.
void load_audio_settings(platform::App& app, settings& s, const sounds& snd);
// The click on channel 6, only while sound is on.
void play_click(platform::App& app, const settings& s, const sounds& snd);
// The menu music on channel 7, looping without end, fading in over 5000 ms.
void play_menu_music(platform::App& app, const sounds& snd);
void stop_menu_music(platform::App& app);

// ---- drawing ----

// A W x H rectangle of the background colour centred on the screen. It also
// makes the whole view hit-testable (a tap anywhere lands on the view).
platform::Rect* background(platform::Group& view, const platform::App& app, platform::Color colour);
// A text in the kit's font, centred on (x, y).
platform::Text* text(platform::Group& view, const std::string& s, double x, double y, double size,
                     platform::Color colour = {255, 255, 255, 255}, double box_w = 0, double box_h = 0);
// Title (size 65 at (W/2, 70)) and subtitle (size 40 at (W/2, 150)).
platform::Text* title(platform::Group& view, const platform::App& app, const std::string& s);
platform::Text* subtitle(platform::Group& view, const platform::App& app, const std::string& s);

// A text button in the kit's look. Label in the background colour of
// `colours`; white fill, or gold when `forward`.
struct button_def {
    std::string name;
    std::string label;  // used exactly, blanks included
    double x = 0, y = 0;
    double width = kWideButton;
    bool forward = false;
    double label_size = kLabelSize;
};
platform::TextButton* text_button(platform::Group& parent, const ui_colors& colours, const button_def& def,
                                  platform::ButtonHandler handler);

// ---- moving on ----

constexpr const char* kMoveEffect = "zoomInOutFade";
constexpr int kButtonMoveMs = 300;
constexpr int kBackMoveMs = 400;

// Asks for scene `name` ("pvp_wyb", not the full name) with "zoomInOutFade".
void go_to(platform::App& app, const std::string& name, int ms = kButtonMoveMs);
// The show "did" step of every scene but the splash: removes the scene left
// unless that is the start menu or there was none.
void remove_previous(platform::App& app);

// ---- the menu screen ----

struct look {
    ui_colors colors = menu_colors();
    bool buttons = true;       // loads the sounds, reads the audio settings, clicks (about and help: none)
    bool holds_music = false;  // the screen holds the menu music stream (with buttons)
};

class Base : public platform::Scene {
public:
    explicit Base(look l) : look_(l) {}

    // Sounds, then load_audio_settings (screens with buttons), then draw().
    void create() override;
    // show "did": remove_previous, then shown(). A screen overriding show()
    // calls Base::show() for the phases it does not change.
    void show(platform::Phase phase) override;

    virtual settings& record() = 0;

protected:
    virtual void draw() = 0;
    virtual void shown() {}
    // A button's touch has ended on it; the click has played.
    virtual void on_button(const std::string& /*name*/) {}

    // The kit's button handler: nothing but on "ended"; click, then on_button.
    platform::ButtonHandler handler();
    platform::TextButton* button(const button_def& def);
    void click();
    void go_to(const std::string& name, int ms = kButtonMoveMs) { kit::go_to(app(), name, ms); }

    platform::Rect* background();
    platform::Text* text(const std::string& s, double x, double y, double size, double box_w = 0, double box_h = 0);
    platform::Text* title(const std::string& s) { return kit::title(view(), app(), s); }
    platform::Text* subtitle(const std::string& s) { return kit::subtitle(view(), app(), s); }
    double W();
    double H();

    const look look_;
    sounds sounds_;
};

// A menu screen with its settings record `S` (kit::settings or one derived from it).
template <class S = settings>
class Screen : public Base {
public:
    explicit Screen(look l = {}) : Base(l) {}
    kit::settings& record() override { return settings; }

protected:
    S settings;
};

// The row of a screen family's table (selection, difficulty, ...) that belongs
// to `scene`; the first row when none does.
template <class Table>
const auto& variant_of(const Table& table, const std::string& scene) {
    for (const auto& row : table)
        if (scene == row.scene) return row;
    return table[0];
}

}  // namespace scenes::kit
