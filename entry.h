#pragma once
// The entry of the game: hides the status bar, opens the splash and installs
// the one back-key handler of the run.
#include <string>

namespace platform {
class App;
}

namespace entry {

// Registers every scene and installs the back-key handler, opening nothing
// (the step runner uses it to begin at any scene).
void install(platform::App& app);

// install, then the entry steps: status bar hidden, the splash opened.
void start(platform::App& app);

}  // namespace entry
