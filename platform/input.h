#pragma once
#include <string>

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* phase_name(TouchPhase p);  // "began", "moved", "ended", "cancelled"

// A finger (or the mouse, finger 0) on the screen, in content units.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    long long finger = 0;
    double x = 0, y = 0;
    DisplayObject* target = nullptr;
};

struct TapEvent {
    double x = 0, y = 0;
    DisplayObject* target = nullptr;
};

struct KeyEvent {
    std::string name;  // "back" for Escape and the Android back key; letters lower case ("b")
    bool down = true;  // false: key up
    bool repeat = false;  // a key held down repeating itself: not a new press
};

enum class SystemEvent { Suspend, Resume, Exit, Other };

}  // namespace platform
