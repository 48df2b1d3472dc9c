#pragma once
// A match scene among the screens: the engine bound to its mode record, and
// the screens' common show "did" (the scene left is removed).
#include "match/engine.h"
#include "scenes/kit.h"

namespace scenes {

class MatchScreen : public match::MatchScene {
public:
    using MatchScene::MatchScene;
    void show(platform::Phase p) override {
        MatchScene::show(p);
        if (p == platform::Phase::Did) kit::remove_previous(app());
    }
};

}  // namespace scenes
