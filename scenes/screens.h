#pragma once
// The screens of the app shell, one file each, made by the scene table.
#include <memory>

#include "platform/scene.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_splash();
std::unique_ptr<platform::Scene> make_start();
std::unique_ptr<platform::Scene> make_about();
std::unique_ptr<platform::Scene> make_help();

}  // namespace scenes
