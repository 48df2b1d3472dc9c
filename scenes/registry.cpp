#include "scenes/registry.h"

#include <memory>
#include <vector>

#include "platform/scene.h"
#include "scenes/screens.h"

namespace scenes {

namespace {

template <class S>
platform::SceneFactory make() {
    return [] { return std::make_unique<S>(); };
}

struct Row {
    const char* name;
    platform::SceneFactory factory;
};

}  // namespace

void register_all(platform::SceneManager& manager) {
    const std::vector<Row> rows = {
        {"splash", make_splash},
        {"start", make_start},
        {"about", make_about},
        {"help", make_help},
    };
    for (const Row& r : rows) manager.register_scene(full(r.name), r.factory);
}

}  // namespace scenes
