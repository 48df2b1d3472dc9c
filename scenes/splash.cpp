// The studio's credit on black, the first scene of every run; gives way to
// the start menu after 700 ms with a 300 ms cross-fade.
#include "platform/app.h"
#include "scenes/kit.h"
#include "scenes/registry.h"
#include "scenes/screens.h"

namespace scenes {

namespace {

constexpr double kShownMs = 700;
constexpr int kCrossFadeMs = 300;

class Splash final : public platform::Scene {
public:
    void show(platform::Phase phase) override {
        if (phase != platform::Phase::Did) return;
        draw_splash();
        timer_ = app().timers().after(kShownMs, [this] {
            timer_ = 0;
            go_to_start();
        });
    }

    void destroy() override {
        if (timer_) app().timers().cancel(timer_);
    }

private:
    void draw_splash() {
        const double W = app().content().width, H = app().content().height;
        kit::background(view(), app(), kit::kBlack);
        kit::text(view(), "  OKA & REN", W / 2, H / 2 + 100, 45, {255, 255, 255, 255}, W - 200, 400);
        kit::text(view(), "MOLTENBRIM", W / 2, H / 2 + 150, 45, {255, 255, 255, 255}, W - 200, 400);
        platform::new_image_sized(view(), "images/okaren.png", 50, 50, W / 2, H / 2 + 50);
    }

    void go_to_start() { app().scenes().go_to(full("start"), "crossFade", kCrossFadeMs); }

    platform::TimerId timer_ = 0;
};

}  // namespace

std::unique_ptr<platform::Scene> make_splash() { return std::make_unique<Splash>(); }

}  // namespace scenes
