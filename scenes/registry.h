#pragma once
#include <string>

namespace platform {
class SceneManager;
}

namespace scenes {

// Full scene name of a screen: "scenes." followed by its name.
inline std::string full(const std::string& name) { return "scenes." + name; }

// Every screen of the game, by name (one table in registry.cpp).
void register_all(platform::SceneManager& manager);

}  // namespace scenes
