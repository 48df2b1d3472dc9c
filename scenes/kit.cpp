/*
 * Supplies the drawing, sound and scene-change helpers, and the Base class that runs them in order
 * for a screen. On creation, Base loads the sounds, copies the saved audio settings into the
 * screen's record and then draws. A later button press goes through the handler, which reads that
 * same record and those same sounds to decide whether to click before the screen acts. Scene names
 * travel in short form and pass through full() just before they reach the scene manager.
 */
#include "scenes/kit.h"

#include "platform/app.h"
#include "scenes/registry.h"

namespace scenes::kit {

namespace {

// Each channel must lie in 0 to 255: the cast wraps instead of clamping, so 256 would become 0.
// Alpha is fixed at opaque.
platform::Color rgb(int r, int g, int b) {
    return platform::Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                           255};
}

// The match reads s_sound_on by the same rule.
int read_flag(const platform::Store& store, const std::string& cabinet, const std::string& key) {
    return store.get_switch(cabinet, key) ? 1 : 0;
}

}  // namespace

platform::Color ui_colors::text() const { return rgb(colorR, colorG, colorB); }
platform::Color ui_colors::back() const { return rgb(colorBackR, colorBackG, colorBackB); }

ui_colors menu_colors() { return ui_colors{}; }

ui_colors result_colors() {
    ui_colors c;
    c.colorBackR = 69;
    c.colorBackG = 139;
    c.colorBackB = 116;
    return c;
}

sounds load_sounds(platform::App& app, bool holds_music) {
    sounds s;
    s.click = app.audio().load_sound(kClickFile);
    // The null left here on other screens is what load_audio_settings and play_menu_music test
    // before starting anything.
    if (holds_music) s.music = app.audio().load_stream(kMusicFile);
    return s;
}

void load_audio_settings(platform::App& app, settings& s, const sounds& snd) {
    platform::Store& store = app.store();
    // When the read fails, the code below still runs on the record's own values. With the defaults
    // of 1 and 1, a screen holding the stream starts the music.
    if (store.read(s.nazwa_save)) {
        s.sound_on = read_flag(store, s.nazwa_save, s.save_sound_on);
        s.music_on = read_flag(store, s.nazwa_save, s.save_music_on);
    }
    if (s.music_on == 1) {
        if (snd.music) play_menu_music(app, snd);  // a screen without the stream lets the music play on
    } else {
        // Stopping goes by channel and needs no stream, so a screen that holds none can still
        // silence music started by another.
        stop_menu_music(app);
    }
}

void play_click(platform::App& app, const settings& s, const sounds& snd) {
    if (s.sound_on == 1 && snd.click) app.audio().play(kClickChannel, snd.click, 0, 0);
}

void play_menu_music(platform::App& app, const sounds& snd) {
    if (snd.music) app.audio().play(kMusicChannel, snd.music, -1, kMusicFadeInMs);
}

void stop_menu_music(platform::App& app) { app.audio().stop(kMusicChannel); }

platform::Rect* background(platform::Group& view, const platform::App& app, platform::Color colour) {
    const platform::ContentArea c = app.content();
    platform::Rect* r = platform::new_rect(view, c.cx(), c.cy(), c.width, c.height);
    r->name = "background";
    r->fill = colour;
    return r;
}

platform::Text* text(platform::Group& view, const std::string& s, double x, double y, double size,
                     platform::Color colour, double box_w, double box_h) {
    platform::Text* t = platform::new_text(view, s, x, y, font(), size, box_w, box_h, platform::TextAlign::Center);
    t->color = colour;
    return t;
}

platform::Text* title(platform::Group& view, const platform::App& app, const std::string& s) {
    return text(view, s, app.content().cx(), 70, 65);
}

platform::Text* subtitle(platform::Group& view, const platform::App& app, const std::string& s) {
    return text(view, s, app.content().cx(), 150, 40);
}

platform::TextButton* text_button(platform::Group& parent, const ui_colors& colours, const button_def& def,
                                  platform::ButtonHandler handler) {
    platform::TextButtonOptions o;
    o.name = def.name;
    o.label = def.label;
    o.x = def.x;
    o.y = def.y;
    o.width = def.width;
    o.height = kButtonHeight;
    o.font = font();
    o.font_size = def.label_size;
    o.label_color = colours.back();
    o.fill = def.forward ? kForwardFill : kButtonFill;
    o.stroke = kBorder;
    o.stroke_pressed = kBorderPressed;
    o.stroke_width = 6;
    o.corner_radius = 3;
    o.on_event = std::move(handler);
    return platform::new_text_button(parent, o);
}

void go_to(platform::App& app, const std::string& name, int ms) { app.scenes().go_to(full(name), kMoveEffect, ms); }

void remove_previous(platform::App& app) {
    const std::string prev = app.scenes().previous_name();
    // previous_name() is compared in its full form; testing against the bare "start" would not
    // match, and the start menu would be removed like the others.
    if (prev.empty() || prev == full("start")) return;
    app.scenes().remove(prev);
}

// ---- Base ----

void Base::create() {
    // A look without buttons leaves sounds_ empty and the record unread, so click() finds no sound
    // and stays silent.
    if (look_.buttons) {
        sounds_ = load_sounds(app(), look_.holds_music);
        load_audio_settings(app(), record(), sounds_);
    }
    draw();
}

void Base::show(platform::Phase phase) {
    // Other phases do nothing here. The removal comes before shown(), so whatever a screen does
    // there runs with the scene it came from already dealt with.
    if (phase != platform::Phase::Did) return;
    remove_previous(app());
    shown();
}

platform::ButtonHandler Base::handler() {
    // The lambda holds a bare this, so it must not be called once the screen is destroyed.
    // on_button is virtual, which lets this one handler serve each derived screen's buttons.
    return [this](const platform::ButtonEvent& e) {
        if (e.phase != platform::TouchPhase::Ended) return;
        click();
        on_button(e.name);
    };
}

platform::TextButton* Base::button(const button_def& def) {
    return text_button(view(), look_.colors, def, handler());
}

void Base::click() { play_click(app(), record(), sounds_); }

// The kit:: prefix is needed: inside the class the plain name finds this member, which hides the
// free function.
platform::Rect* Base::background() { return kit::background(view(), app(), look_.colors.back()); }

platform::Text* Base::text(const std::string& s, double x, double y, double size, double box_w, double box_h) {
    return kit::text(view(), s, x, y, size, look_.colors.text(), box_w, box_h);
}

double Base::W() { return app().content().width; }
double Base::H() { return app().content().height; }

}  // namespace scenes::kit
