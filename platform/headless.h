#pragma once
// The real app with no window and no sound device: a temporary documents
// folder, the recording audio backend and a manual clock. Tests and the
// step runner drive it and read what it shows, plays and saves.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/buttons.h"

namespace platform {

struct HeadlessOptions {
    int window_w = 1422, window_h = 800;
    std::string environment = "device";
    std::uint32_t seed = 1;
    std::filesystem::path documents;  // empty: a fresh temporary folder, removed at the end
    std::filesystem::path assets;     // empty: found as the app finds them
};

class Headless {
public:
    explicit Headless(HeadlessOptions o = {});
    ~Headless();
    App& app() { return *app_; }
    RecordingAudio& audio();
    const std::filesystem::path& documents() const { return documents_; }

    // Whole frames at the app's rate until `ms` more of game time have passed
    // (fractions carry over to the next call).
    void advance(double ms);
    void frames(int n);
    // A press and release at a point (content units), then the queued changes.
    void tap(double x, double y);
    void touch(TouchPhase phase, long long finger, double x, double y) { app_->touch(phase, finger, x, y); }
    // Presses and releases the visible button of that name on the current
    // scene; false when there is none.
    bool press(const std::string& button_name);
    bool key(const std::string& name, bool down = true, bool repeat = false);
    // As the window is minimised and restored: no game time passes between the two.
    void suspend() { app_->to_background(); }
    void resume() { app_->to_foreground(); }
    void exit() { app_->system_event(SystemEvent::Exit); }

    std::string scene() const;  // current full name
    // Looked up in the current scene's view.
    DisplayObject* find(const std::string& name) const;
    Text* find_text(const std::string& text) const;
    Button* button(const std::string& name) const;
    // The cabinet's file as JSON (null when missing or unreadable).
    Json save_file(const std::string& cabinet) const;
    void write_save_file(const std::string& cabinet, const std::string& content) const;
    bool picture(const std::string& png_path) { return app_->picture(png_path); }

private:
    std::filesystem::path documents_;
    bool own_documents_ = false;
    std::unique_ptr<App> app_;
    double owed_ms_ = 0;
};

}  // namespace platform
