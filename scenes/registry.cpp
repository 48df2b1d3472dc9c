/*
 * Pairs each scene's short name with the function that builds it and registers the pairs with the
 * scene manager. The table exists only while register_all runs, and the manager is given one full
 * name and one factory per row. A new scene needs a row here before it can be reached by name.
 */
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

// A plain make_ function converts to the factory type when its row is built.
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
        {"pvp_wyb", make_pvp_wyb},
        {"pvp_wyb2", make_pvp_wyb2},
        {"pvc_wyb", make_pvc_wyb},
        {"pvc_wyb2", make_pvc_wyb2},
        {"wc_wyb", make_wc_wyb},
        {"diff_comp", make_diff_comp},
        {"wc_diff", make_wc_diff},
        {"cont", make_cont},
        {"cont_comp", make_cont_comp},
        {"pause", make_pause},
        {"pause_comp", make_pause_comp},
        {"wc_pause", make_wc_pause},
        {"koniec", make_koniec},
        {"koniec_comp", make_koniec_comp},
        {"wc_cont", make_wc_cont},
        {"wc_grupa", make_wc_grupa},
        {"wc_grupa_inna", make_wc_grupa_inna},
        {"wc_koniec", make_wc_koniec},
        {"wc_jedczwa", make_wc_jedczwa},
        {"wc_semi", make_wc_semi},
        {"wc_ft", make_wc_ft},
        {"wc_koniec2", make_wc_koniec2},
        {"wc_koniec_smi", make_wc_koniec_smi},
        {"wc_koniec_ft", make_wc_koniec_ft},
        {"game", make_game},
        {"game_comp", make_game_comp},
        {"wc_game", make_wc_game},
    };
    // The kit's go_to applies the same full() to its argument, so a row's name must match the
    // string used there exactly.
    for (const Row& r : rows) manager.register_scene(full(r.name), r.factory);
}

}  // namespace scenes
