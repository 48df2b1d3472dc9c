#pragma once
// Scenes and the scene manager. A change from A to B runs, in this order:
// hide "will" of A, create of B (when B is not held), show "will" of B, the
// transition, hide "did" of A, show "did" of B. A change asked for inside a
// callback runs after that callback returns; one asked for during a
// transition waits for it to end. Touches reach a scene only after its
// show "did".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

class App;

enum class Phase { Will, Did };

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    virtual void destroy() {}

    Group& view() { return *view_; }
    App& app() { return *app_; }
    const std::string& full_name() const { return name_; }

private:
    friend class SceneManager;
    App* app_ = nullptr;
    std::string name_;
    std::unique_ptr<Group> view_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// A request as it was made, kept for the record (tests read it).
struct SceneRequest {
    std::string name;    // full name, "scenes.start"
    std::string effect;  // "", "zoomInOutFade", "crossFade"
    int time_ms = 0;
    double at_ms = 0;
    bool known = true;  // false: no such scene was registered; nothing moved
};

class SceneManager {
public:
    explicit SceneManager(App& app);
    ~SceneManager();

    void register_scene(const std::string& full_name, SceneFactory factory);
    bool registered(const std::string& full_name) const { return factories_.count(full_name) != 0; }

    // Queues a change (applied by pump()). Unknown names are logged and dropped.
    void go_to(const std::string& full_name, const std::string& effect = "", int time_ms = 0);
    // Full name of the scene shown (during a transition: the arriving one); "" when none.
    std::string current_name() const;
    std::string previous_name() const;  // the scene left by the last completed change
    Scene* current() const;
    Scene* held(const std::string& full_name) const;
    // Destroys a held scene (not the current one).
    void remove(const std::string& full_name);
    bool in_transition() const { return transition_.active; }
    // True once the current scene's show "did" has run (touches may reach it).
    bool current_ready() const { return ready_; }
    const std::vector<SceneRequest>& requests() const { return requests_; }

    // Applies queued changes that may run now; called by the app after every callback.
    void pump();
    // Moves a running transition to game time `now`; finishes it at its end.
    void advance_to(double now);

    // What the renderer draws: the leaving and arriving views, with their
    // transition state (scale about the centre and alpha).
    struct Layer {
        Group* view;
        double scale, alpha;
    };
    std::vector<Layer> layers() const;

private:
    void begin_change(const SceneRequest& r);
    void finish_change();

    App& app_;
    std::map<std::string, SceneFactory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> held_;
    std::vector<SceneRequest> queue_;
    std::vector<SceneRequest> requests_;
    std::string current_, previous_;
    bool ready_ = false;
    bool pumping_ = false;
    struct Transition {
        bool active = false;
        std::string from, to, effect;
        double start = 0, time = 0, now = 0;
    } transition_;
};

}  // namespace platform
