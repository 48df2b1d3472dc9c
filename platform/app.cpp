/*
 * Runs the main loop and owns what the scenes live on: window, drawing, store, sound, timers,
 * physics and input. run() paces frame(), which takes in SDL events, moves a clock counted in
 * frames, then runs timers, listeners, physics, transitions and scenes before it draws. poll_sdl()
 * turns mouse and finger positions into content units for touch(), which finds the object that
 * answers. Suspending stops that clock, and resuming goes on from the same time. Free functions
 * beside the class find the assets folder and choose and retry the video drivers.
 */
#include "platform/app.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/log.h"
#include "platform/renderer.h"

namespace platform {

namespace {

constexpr double kTapSlop = 20;  // content units a finger may wander and still tap

bool looks_like_assets(const std::filesystem::path& p) {
    // The error code keeps a folder that cannot be read from throwing; it just counts as no match.
    std::error_code ec;
    return std::filesystem::is_directory(p / "images", ec) || std::filesystem::is_directory(p / "czcionka", ec);
}

// Objects under (x, y) that listen, topmost first; a child before its parent.
void collect_hits(DisplayObject& obj, double x, double y, bool want_tap, std::vector<DisplayObject*>& out) {
    // A hidden group returns before its children are visited, so nothing inside it can be hit.
    if (!obj.visible) return;
    if (auto* g = dynamic_cast<Group*>(&obj)) {
        const auto& kids = g->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect_hits(**it, x, y, want_tap, out);
    }
    bool listens = want_tap ? bool(obj.on_tap) : bool(obj.on_touch);
    // A group is tested only after its children, and its own bounds do not limit them: a child
    // outside them can still be hit.
    if (listens && obj.stage_bounds().contains(x, y)) out.push_back(&obj);
}

// Lines of text as one line: each trimmed, the empty ones dropped, "; " between.
std::string one_line(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        // For a blank line the search gives npos, so this erases it whole; the next search then
        // gives npos too, and npos + 1 wraps to 0, a harmless erase of nothing.
        line.erase(0, line.find_first_not_of(" \t\r"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty()) out += (out.empty() ? "" : "; ") + line;
        at = end + 1;
    }
    return out;
}

}  // namespace

// The environment variable wins and is taken unchecked. Otherwise the program's folder and then
// the current one are searched, each with up to five parents, for a folder that looks like the
// assets. With no argv0, as App's constructor calls it, only the current folder starts a search.
std::filesystem::path find_assets_folder(const char* argv0) {
    if (const char* env = std::getenv("TF_ASSETS"); env && *env) return env;
    std::vector<std::filesystem::path> starts;
    if (argv0) {
        std::error_code ec;
        auto exe = std::filesystem::weakly_canonical(argv0, ec);
        if (!ec) starts.push_back(exe.parent_path());
    }
    starts.push_back(std::filesystem::current_path());
    for (auto p : starts) {
        for (int up = 0; up < 6 && !p.empty(); ++up, p = p.parent_path()) {
            if (looks_like_assets(p)) return p;
            // A root folder is its own parent, so the climb ends here instead of testing it again.
            if (p == p.parent_path()) break;
        }
    }
#ifdef TF_SOURCE_DIR
    return TF_SOURCE_DIR;
#else
    return std::filesystem::current_path();
#endif
}

// A requested list replaces the drivers guessed from the displays. With display ":0" alone set,
// the list is "x11", that display is named, and both patient and blame_display are true. If
// "x11,dummy" is requested as well, one driver of two belongs to a display: still patient, but the
// display alone is not blamed.
VideoPlan plan_video(const char* display, const char* wayland_display, const char* requested) {
    VideoPlan plan;
    const struct {
        const char* value;
        const char* driver;
    } displays[] = {{display, "x11"}, {wayland_display, "wayland"}};
    auto set = [](const char* value) { return value && *value; };
    // The drivers to try, as SDL reads the list: split at commas, in any case;
    // an empty name matches no driver and is passed over.
    std::vector<std::string> drivers;
    if (set(requested)) {
        plan.drivers = plan.requested = requested;
        // At the last name `end` is the list's size, so `at` moves one past it and the loop ends.
        // A trailing comma gives one more pass with an empty name.
        for (std::size_t at = 0; at <= plan.drivers.size();) {
            const std::size_t end = std::min(plan.drivers.find(',', at), plan.drivers.size());
            std::string driver = plan.drivers.substr(at, end - at);
            std::transform(driver.begin(), driver.end(), driver.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (!driver.empty()) drivers.push_back(driver);
            at = end + 1;
        }
    } else {
        for (const auto& d : displays) {
            if (!set(d.value)) continue;
            if (!plan.drivers.empty()) plan.drivers += ',';
            plan.drivers += d.driver;
            drivers.push_back(d.driver);
        }
    }
    // Named in the line: the displays that the drivers would open.
    std::size_t own = 0;  // drivers that are a named display's
    for (const auto& d : displays) {
        // Repeats are counted too, so a requested "x11,x11" gives 2 of 2 and `own` can still equal
        // the number of drivers.
        const auto n = set(d.value) ? std::count(drivers.begin(), drivers.end(), d.driver) : 0;
        if (n == 0) continue;
        own += std::size_t(n);
        plan.named += (plan.named.empty() ? "\"" : " or \"") + std::string(d.value) + '"';
    }
    plan.patient = own > 0;
    plan.blame_display = own > 0 && own == drivers.size();
    return plan;
}

VideoTries sdl_video_tries() {
    VideoTries tries;
    tries.start = [](const std::string& drivers) {
        // Only these drivers: left to itself SDL would go on to one that draws nowhere.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        VideoStart result;
        std::string sdl_error;
        // SDL's own message is copied inside the capture, right after the failing call, before a
        // later SDL call can replace it. An empty copy then stands for success.
        const std::string said = capture_stderr([&] {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl_error = SDL_GetError();
        });
        if (sdl_error.empty()) {
            const char* name = SDL_GetCurrentVideoDriver();
            result.ok = true;
            result.driver = name ? name : "";
            return result;
        }
        // SDL says only that the driver is not available; the library says why.
        const std::string words = one_line(said);
        result.reason = words.empty() ? sdl_error : sdl_error + ": " + words;
        return result;
    };
    tries.now_ms = [] {
        using namespace std::chrono;
        // The steady clock is not moved by changes to the system time, so they can neither stretch
        // nor cut short the wait.
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    };
    tries.sleep_ms = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    return tries;
}

// Tries at least once, even with no patience, and returns the last failure when time is up. With
// instant tries, 1000 ms of patience and 300 ms between them, tries run at 0, 300, 600, 900 and
// 1200 ms: the deadline is looked at after a try, so the wait can run past it.
VideoStart start_video(const VideoPlan& plan, int patience_ms, int retry_ms, const VideoTries& tries) {
    if (plan.drivers.empty()) {
        VideoStart result;
        result.reason = "no video driver to try";
        return result;
    }
    // By the clock, not by a count of tries: one try may itself take long.
    const double give_up = tries.now_ms() + (plan.patient ? patience_ms : 0);
    for (;;) {
        VideoStart result = tries.start(plan.drivers);
        if (result.ok || tries.now_ms() >= give_up) return result;
        tries.sleep_ms(retry_ms);
    }
}

// Escape and the Android back key share the name "back", so a listener handles one name for both.
// Other keys get SDL's name in lower case, such as "left" for "Left".
KeyEvent key_event_of(const SDL_KeyboardEvent& e) {
    const SDL_Keycode k = e.keysym.sym;
    std::string name;
    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        name = "back";
    } else {
        name = SDL_GetKeyName(k);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return KeyEvent{name, e.type == SDL_KEYDOWN, e.repeat != 0};
}

// A set seed takes the place of the time, so whatever is drawn from this value repeats from run to
// run.
std::uint32_t App::clock_seconds() const {
    return options_.seed ? *options_.seed : static_cast<std::uint32_t>(std::time(nullptr));
}

App::App(AppOptions options) : options_(std::move(options)) {
    // Frame times are divided by this rate, so zero or less must not get through.
    if (options_.frames_per_second <= 0) options_.frames_per_second = 30;
    if (options_.assets.empty()) options_.assets = find_assets_folder(nullptr);
    if (options_.headless) {
        SDL_Init(0);
    } else {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // no synthetic mouse events from fingers
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // and no synthetic fingers from the mouse
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // Sound starts with the mixer, which keeps the sound library's chatter to itself.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            log_error(std::string("SDL_Init: ") + SDL_GetError());
        }
        window_ = SDL_CreateWindow("Table Football", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.window_w,
                                   options_.window_h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) log_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    }
    // These sizes stand when there is no renderer to measure, as in a headless run, so the content
    // area can be worked out either way.
    int pw = options_.window_w, ph = options_.window_h;
    resources_ = std::make_unique<Resources>(options_.assets.string());
    set_resources(resources_.get());
    if (window_) {
        sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Where no accelerated renderer with vsync can be had, the software one is tried before
        // going without a picture.
        if (!sdl_renderer_) sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (sdl_renderer_) SDL_GetRendererOutputSize(sdl_renderer_, &pw, &ph);
    }
    // Measured once, from the first output size. A later resize changes only the letterbox around
    // this area, so objects already placed keep their coordinates.
    content_ = content_area_for(pw, ph);
    if (sdl_renderer_) {
        renderer_ = std::make_unique<Renderer>(sdl_renderer_, *resources_);
        renderer_->set_output(pw, ph, content_.width, content_.height);
        if (!options_.image_suffix.empty())
            renderer_->set_image_suffix(options_.image_suffix, options_.image_suffix_scale);
    }
    store_ = std::make_unique<Store>(options_.documents);
    store_->open_folder();
    store_->remove_left_temporaries();
    if (options_.headless || options_.recording_audio) {
        // The recorder reads the frame clock, so its times follow the frames and not the real
        // time.
        audio_ = std::make_unique<RecordingAudio>(options_.assets.string(), [this] { return now_; });
    } else {
        audio_ = make_mixer_audio(options_.assets.string());
    }
    seed_random_from_clock();
    physics_.set_gravity(0, 0);
    scenes_ = std::make_unique<SceneManager>(*this);
    // Callbacks from these sources are each followed by pump(), as touch(), key() and the
    // listeners are. The lambdas hold `this`, so the App must stay at one address for as long as
    // they can run.
    timers_.after_each = [this] { pump(); };
    transitions_.after_each = [this] { pump(); };
    transitions_.clock = [this] { return now_; };
    physics_.after_each = [this] { pump(); };
    audio_->after_each = [this] { pump(); };
}

App::~App() {
    scenes_.reset();  // scenes first: their objects may hold bodies and sounds
    physics_.clear();
    // Replacing the whole object drops the pending timers and the hook that points back at this
    // App.
    timers_ = Timers{};
    canvas_.reset();
    // The renderer was handed both sdl_renderer_ and the resources, so it goes before either.
    renderer_.reset();
    audio_.reset();
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // The shared pointer set in the constructor is cleared before the resources it points to are
    // freed.
    set_resources(nullptr);
    resources_.reset();
}

ListenerId App::add_frame_listener(std::function<void()> fn) {
    // Both kinds of listener draw on one counter, so an id is never shared between the two lists.
    ListenerId id = next_listener_++;
    frame_listeners_[id] = std::move(fn);
    return id;
}

void App::remove_frame_listener(ListenerId id) { frame_listeners_.erase(id); }

ListenerId App::add_system_listener(std::function<void(SystemEvent)> fn) {
    ListenerId id = next_listener_++;
    system_listeners_[id] = std::move(fn);
    return id;
}

void App::remove_system_listener(ListenerId id) { system_listeners_.erase(id); }

// Only sets a flag: run() finishes the frame under way, then sends Exit and returns.
void App::request_close() { closing_ = true; }

bool App::open_url(const std::string& url) {
    // Recorded before the attempt, so the list also holds addresses that failed to open or, in a
    // headless run, were not opened.
    opened_urls_.push_back(url);
    if (options_.headless) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        log_error(std::string("cannot open ") + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void App::touch(TouchPhase phase, long long finger, double x, double y) {
    dispatch_touch(phase, finger, x, y);
    pump();
}

// A finger is entered on Began, with the view it came down on and the object that took it, if one
// did. That object then gets its later events wherever the finger goes. The release removes the
// entry and may also make a tap, which is looked for separately.
void App::dispatch_touch(TouchPhase phase, long long finger, double x, double y) {
    Scene* scene = scenes_->current();
    if (phase == TouchPhase::Began) {
        if (auto old = fingers_.find(finger); old != fingers_.end()) {
            // Down again without having been lifted (its release was lost): the
            // button it held lets go, or no other finger could ever press it.
            DisplayObject* held = old->second.target.get();
            // The entry goes before the object is called: its handler may change fingers_, and
            // `old` is not used after that.
            fingers_.erase(old);
            if (held) {
                TouchEvent e{TouchPhase::Cancelled, finger, x, y, held};
                held->on_touch(e);
            }
            scene = scenes_->current();  // the cancel may have changed what is shown
        }
        if (!scene || !scenes_->current_ready()) return;  // the scene is still coming in
        Finger f{{}, x, y, Handle<Group>(&scene->view())};
        std::vector<DisplayObject*> hits;
        collect_hits(scene->view(), x, y, false, hits);
        for (DisplayObject* obj : hits) {
            TouchEvent e{phase, finger, x, y, obj};
            // The first object to return true keeps the finger; one that returns false lets the
            // touch through to what lies beneath.
            if (obj->on_touch(e)) {
                f.target = Handle<DisplayObject>(obj);
                break;
            }
        }
        // Stored even when no object took the touch, because its release may still be a tap.
        fingers_[finger] = f;
        return;
    }
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    // A copy, since the entry may be erased below while the target and the starting point are
    // still needed.
    Finger f = it->second;
    bool same_scene = scene && scenes_->current_ready() && &scene->view() == f.view.get();
    if (phase != TouchPhase::Moved) fingers_.erase(it);
    DisplayObject* target = f.target.get();
    if (target) {
        // A finger held across a change of scene is cancelled, never "ended".
        TouchPhase p = same_scene ? phase : TouchPhase::Cancelled;
        // A move keeps its entry above, so it is removed here, or each further move would cancel
        // the target again. Erasing by key does no harm when the entry has already gone.
        if (!same_scene) fingers_.erase(finger);
        TouchEvent e{p, finger, x, y, target};
        target->on_touch(e);
    }
    // Only the distance between press and release counts, not the path. A release 12 across and 16
    // down is exactly 20 away and still taps; 15 and 15 is about 21.2 and does not.
    if (phase == TouchPhase::Ended && same_scene && std::hypot(x - f.down_x, y - f.down_y) <= kTapSlop) {
        scene = scenes_->current();
        // The release just delivered may have changed the scene, and a tap must not reach a view
        // the finger never touched.
        if (!scene || &scene->view() != f.view.get() || !scenes_->current_ready()) return;
        std::vector<DisplayObject*> hits;
        collect_hits(scene->view(), x, y, true, hits);
        for (DisplayObject* obj : hits) {
            TapEvent e{x, y, obj};
            if (obj->on_tap(e)) break;
        }
    }
}

bool App::key(const KeyEvent& e) {
    // With no listener set the key counts as not handled.
    bool handled = key_listener_ ? key_listener_(e) : false;
    pump();
    return handled;
}

void App::system_event(SystemEvent e) {
    std::vector<ListenerId> ids;
    // The ids are copied first because a listener may add or remove others while it runs. One
    // removed meanwhile is skipped below, and one added waits for the next event.
    for (auto& [id, fn] : system_listeners_) ids.push_back(id);
    for (ListenerId id : ids) {
        auto it = system_listeners_.find(id);
        if (it == system_listeners_.end()) continue;
        auto fn = it->second;  // the listener may remove itself
        fn(e);
        pump();
    }
}

void App::frame() {
    if (!options_.headless) poll_sdl();
    // Comes after the polling, since the event that ends the suspension arrives there.
    if (suspended_) return;  // a minimised app stands still
    ++frames_;
    // Worked out from the count instead of added up, so rounding errors do not pile up: at 30
    // frames a second, frame 3 is at 100 ms. Frames skipped while suspended are not counted, so no
    // timer falls due in that time.
    now_ = double(frames_) * 1000.0 / options_.frames_per_second;
    resources_->set_now(now_);
    timers_.advance_to(now_ + 1e-6);  // a timer due at a frame's time runs in that frame
    pump();
    std::vector<ListenerId> ids;
    for (auto& [id, fn] : frame_listeners_) ids.push_back(id);
    for (ListenerId id : ids) {
        auto it = frame_listeners_.find(id);
        if (it == frame_listeners_.end()) continue;
        auto fn = it->second;
        fn();
        pump();
    }
    // Physics steps after the timers and frame listeners, so a speed or position they set counts
    // in this same frame, and the drawing at the end shows the result.
    physics_.frame();
    pump();
    transitions_.advance_to(now_);
    audio_->poll();
    scenes_->advance_to(now_);
    if (renderer_) {
        renderer_->draw(*scenes_);
        SDL_RenderPresent(sdl_renderer_);
    }
}

void App::poll_sdl() {
    SDL_Event ev;
    // Pixels of the drawing and points of the window (HiDPI: several pixels a
    // point), and the letterbox the renderer draws by; measured again when
    // the window changes size.
    int pw = options_.window_w, ph = options_.window_h, ww = 0, wh = 0;
    Letterbox box;
    double hidpi_x = 1, hidpi_y = 1;
    auto measure = [&] {
        if (sdl_renderer_) SDL_GetRendererOutputSize(sdl_renderer_, &pw, &ph);
        // Without a window, points are taken to equal pixels, which makes both scales 1.
        ww = pw, wh = ph;
        if (window_) SDL_GetWindowSize(window_, &ww, &wh);
        box = letterbox(pw, ph, content_.width, content_.height);
        // Mouse positions come in points: with 1600 pixels over 800 points the scale is 2, and a
        // click at 100 becomes pixel 200. The test avoids dividing by a width of zero.
        hidpi_x = ww > 0 ? double(pw) / ww : 1;
        hidpi_y = wh > 0 ? double(ph) / wh : 1;
    };
    measure();
    auto to_content = [&](double px, double py, double& x, double& y) {
        x = box.content_x(px);
        y = box.content_y(py);
    };
    while (SDL_PollEvent(&ev)) {
        double x = 0, y = 0;
        switch (ev.type) {
            case SDL_QUIT:
                // Closing waits for the loop in run(), so the events still queued and the rest of
                // this frame are handled first.
                closing_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    to_background();
                } else if (ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN) {
                    to_foreground();
                } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_) {
                    measure();
                    renderer_->set_output(pw, ph, content_.width, content_.height);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events made from touches are dropped here too, or one finger could press
                // twice. Other buttons do nothing.
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                to_content(ev.button.x * hidpi_x, ev.button.y * hidpi_y, x, y);
                touch(ev.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, 0, x, y);
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is down, as a finger sends moves only
                // while it touches.
                if (ev.motion.which == SDL_TOUCH_MOUSEID || !(ev.motion.state & SDL_BUTTON_LMASK)) break;
                to_content(ev.motion.x * hidpi_x, ev.motion.y * hidpi_y, x, y);
                touch(TouchPhase::Moved, 0, x, y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, so they are multiplied by
                // pixels directly, without the HiDPI scale: 0.5 of 1600 is pixel 800.
                to_content(ev.tfinger.x * pw, ev.tfinger.y * ph, x, y);
                TouchPhase p = ev.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                         : TouchPhase::Moved;
                touch(p, 1 + static_cast<long long>(ev.tfinger.fingerId), x, y);  // finger 0 is the mouse
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                key(key_event_of(ev.key));
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                to_background();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                to_foreground();
                break;
            default:
                break;
        }
    }
}

// Minimised: the app saves (through its listeners), falls silent and stands still.
void App::to_background() {
    // Minimising and the mobile background event both lead here; the second of a pair must not
    // send Suspend again.
    if (suspended_) return;
    system_event(SystemEvent::Suspend);
    // Paused after the listeners have run, so a sound that one of them starts is paused as well.
    audio_->pause_all();
    suspended_ = true;
}

void App::to_foreground() {
    // The window's first showing also leads here, with nothing suspended, and must not send a
    // Resume.
    if (!suspended_) return;
    suspended_ = false;
    audio_->resume_all();
    system_event(SystemEvent::Resume);
}

int App::run() {
    const double frame = frame_ms();
    double next = double(SDL_GetTicks64());
    while (!closing_) {
        this->frame();
        next += frame;
        double now = double(SDL_GetTicks64());
        // Each deadline is the last one plus a frame, not the present time plus a frame, so a
        // short or long sleep is made up in the next. A loop 50 ms late runs frames without a
        // delay until it is level again.
        if (next > now) {
            SDL_Delay(static_cast<Uint32>(next - now));
        } else if (now - next > 200) {
            next = now;  // fell far behind (debugger, minimised): do not race to catch up
        }
    }
    system_event(SystemEvent::Exit);  // the exit event comes before the app closes
    return 0;
}

// Made at the first call and kept until the App ends. It has the size from the options, not that
// of a resized window, but the same content area, so the layout is the same.
OffscreenCanvas& App::canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<OffscreenCanvas>(options_.window_w, options_.window_h, *resources_);
        canvas_->renderer().set_output(options_.window_w, options_.window_h, content_.width, content_.height);
        if (!options_.image_suffix.empty())
            canvas_->renderer().set_image_suffix(options_.image_suffix, options_.image_suffix_scale);
    }
    return *canvas_;
}

// Draws the scenes as they stand without moving the clock, on the canvas's own renderer, so the
// window's picture is left alone. The result tells whether the file was saved.
bool App::picture(const std::string& png_path) {
    OffscreenCanvas& c = canvas();
    c.renderer().draw(*scenes_);
    return c.save_png(png_path);
}

}  // namespace platform
