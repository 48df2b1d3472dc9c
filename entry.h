#pragma once
// The entry of the game: hides the status bar, opens the splash and installs
// the one back-key handler of the run.
#include <string>

namespace platform {
class App;
}

namespace entry {

// Registers every scene and runs the entry steps on `app`.
void start(platform::App& app);

}  // namespace entry
