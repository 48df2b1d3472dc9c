#pragma once
// The application: window (or none), clock, the frame loop at 30 frames per
// second and the dispatch of input, timers, frame listeners, physics,
// sound completions and drawing, all on one thread. Within a frame:
// input, timers, frame listeners, physics (and its collision events),
// transitions, sound completions, the scene transition, drawing. Queued
// scene changes are applied after every callback.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/timers.h"
#include "platform/transitions.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_KeyboardEvent;

namespace platform {

class Renderer;

struct AppOptions {
    bool headless = false;        // no window, no sound device, manual clock
    int window_w = 1422, window_h = 800;  // pixels; any landscape shape
    std::filesystem::path documents;      // empty: SDL's per-user folder
    std::filesystem::path assets;         // empty: found beside the executable or the working folder
    std::string environment = "device";   // or "simulator"
    std::optional<std::uint32_t> seed;    // fixed random seed (tests)
    std::string store_url;                // the app's page in the store
    bool recording_audio = false;         // true in headless mode anyway
    int frames_per_second = 30;
    // Pictures with this suffix ("x@2x.png") are drawn from this pixel scale on.
    std::string image_suffix;
    double image_suffix_scale = 0;
};

using ListenerId = std::uint64_t;

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const AppOptions& options() const { return options_; }
    ContentArea content() const { return content_; }
    double now_ms() const { return now_; }
    double frame_ms() const { return 1000.0 / options_.frames_per_second; }

    SceneManager& scenes() { return *scenes_; }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    Audio& audio() { return *audio_; }
    Store& store() { return *store_; }
    // The source of every draw: the app's own generator unless a test has put
    // another in its place (nullptr gives the own one back).
    RandomSource& random() { return *random_source_; }
    void set_random_source(RandomSource* source) { random_source_ = source ? source : &random_; }
    // The clock in whole seconds, the seed of every draw; a fixed seed (tests,
    // --seed) stands for it, so every "same second" holds.
    std::uint32_t clock_seconds() const;
    void seed_random_from_clock() { random().seed_with(clock_seconds()); }
    PhysicsWorld& physics() { return physics_; }
    Resources& resources() { return *resources_; }

    // Frame listeners run once per frame, in the order added.
    ListenerId add_frame_listener(std::function<void()> fn);
    void remove_frame_listener(ListenerId id);
    // The one key listener of the run; returns whether the key was handled.
    void set_key_listener(std::function<bool(const KeyEvent&)> fn) { key_listener_ = std::move(fn); }
    ListenerId add_system_listener(std::function<void(SystemEvent)> fn);
    void remove_system_listener(ListenerId id);

    // System services.
    void request_close();  // the app closes after the current frame
    bool closing() const { return closing_; }
    bool open_url(const std::string& url);  // SDL_OpenURL; recorded in headless mode
    const std::vector<std::string>& opened_urls() const { return opened_urls_; }
    const std::string& environment() const { return options_.environment; }
    const std::string& store_url() const { return options_.store_url; }
    void hide_status_bar() {}  // a desktop window has none

    // Input, from SDL or from the headless driver (content units).
    void touch(TouchPhase phase, long long finger, double x, double y);
    bool key(const KeyEvent& e);
    void system_event(SystemEvent e);
    // The window minimised: the suspend event, then the app falls silent and
    // stands still (no frame, no timer) until it is restored: the resume event.
    void to_background();
    void to_foreground();

    // One frame: SDL events (windowed), then the steps above.
    void frame();
    // The real loop until closed; returns the exit code.
    int run();
    // Draws the current stage into a PNG of the window's pixel size (software renderer).
    bool picture(const std::string& png_path);
    // Draws one frame into the offscreen canvas (benchmarks, tests).
    class OffscreenCanvas& canvas();

    // Runs queued scene changes; called after every dispatched callback.
    void pump() { scenes_->pump(); }

private:
    void poll_sdl();
    void dispatch_touch(TouchPhase phase, long long finger, double x, double y);
    AppOptions options_;
    ContentArea content_;
    double now_ = 0;
    std::uint64_t frames_ = 0;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Audio> audio_;
    Timers timers_;
    Transitions transitions_;
    PhysicsWorld physics_;
    Random random_;
    RandomSource* random_source_ = &random_;
    std::unique_ptr<SceneManager> scenes_;
    std::map<ListenerId, std::function<void()>> frame_listeners_;
    std::map<ListenerId, std::function<void(SystemEvent)>> system_listeners_;
    ListenerId next_listener_ = 1;
    std::function<bool(const KeyEvent&)> key_listener_;
    std::vector<std::string> opened_urls_;
    bool closing_ = false;
    struct Finger {
        Handle<DisplayObject> target;  // the object that took the finger, if any
        double down_x, down_y;
        Handle<Group> view;  // the scene it went down on (null once that scene is gone)
    };
    bool suspended_ = false;
    std::map<long long, Finger> fingers_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<class OffscreenCanvas> canvas_;
};

// Finds the asset folder (the one holding images/, fx/, czcionka/).
std::filesystem::path find_assets_folder(const char* argv0);

// What the environment names to show the window on.
struct VideoPlan {
    // SDL's video drivers to try, in SDL's order: "x11" for DISPLAY, "wayland"
    // for WAYLAND_DISPLAY, or SDL_VIDEODRIVER's list as given. Empty: there is
    // no display at all, and nothing is worth trying.
    std::string drivers;
    // The displays named that the drivers would open, quoted, for messages
    // ("\":0\"", "\":0\" or \"wayland-0\""); empty when there is none.
    std::string named;
    // SDL_VIDEODRIVER as given; empty when not set.
    std::string requested;
    // Whether a failed start is worth trying again: one of the drivers is that
    // of a named display, which may be busy or still starting. Any other
    // driver (or a name SDL does not know) fails the same way every time.
    bool patient = false;
    // Whether a failed start is the named displays' to answer for, and they
    // are what the game names: every driver is that of a named display, as
    // where none is asked for. Otherwise it names the driver asked for.
    bool blame_display = false;
};
// From DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER (null or empty: not set).
VideoPlan plan_video(const char* display, const char* wayland_display, const char* requested);

struct VideoStart {
    bool ok = false;
    std::string driver;  // the driver SDL started
    std::string reason;  // why it did not: SDL's error, and what the display library said
};
// What start_video leans on, given so that tests can try without SDL or real
// time: one start of SDL's video on the drivers, the clock and the wait.
struct VideoTries {
    std::function<VideoStart(const std::string& drivers)> start;
    std::function<double()> now_ms;
    std::function<void(int ms)> sleep_ms;
};
// The real ones. What the display libraries print while trying goes into the
// reason, not to stderr.
VideoTries sdl_video_tries();
// Starts SDL's video on the plan's drivers only. Where the plan is patient, a
// failed start is tried again every `retry_ms` until `patience_ms` have
// passed, so a display that is busy (a server at its client limit) or still
// starting is found.
VideoStart start_video(const VideoPlan& plan, int patience_ms, int retry_ms,
                       const VideoTries& tries = sdl_video_tries());

// SDL's key event as the game sees it: Escape and the Android back key are
// "back", other keys their names in lower case; a held key's repeats say so.
KeyEvent key_event_of(const SDL_KeyboardEvent& e);

}  // namespace platform
