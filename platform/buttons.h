#pragma once
// Push buttons: a text button (rounded rectangle and label) and an image
// button (normal and pressed image). Each reports its touch phases; "ended"
// only when the finger is lifted on the button, "cancelled" otherwise.
#include <functional>
#include <string>

#include "platform/display.h"

namespace platform {

class Button;

struct ButtonEvent {
    TouchPhase phase;
    std::string name;  // the button's name
    Button* button;
};
using ButtonHandler = std::function<void(const ButtonEvent&)>;

class Button : public Group {
public:
    const char* kind() const override { return "button"; }
    ButtonHandler on_event;
    bool pressed() const { return pressed_; }
    // Size of the touch area (the button's shape), centred on (x, y).
    double w = 0, h = 0;
    double width() const override { return w; }
    double height() const override { return h; }
    // A button's touch area is its shape, not its children's union.
    Bounds local_bounds() const override { return DisplayObject::local_bounds(); }

protected:
    virtual void show_pressed(bool pressed) = 0;
    void set_pressed(bool p) {
        if (p != pressed_) {
            pressed_ = p;
            show_pressed(p);
        }
    }

private:
    friend struct ButtonTouch;
    bool pressed_ = false;
    long long finger_ = -1;
};

struct TextButtonOptions {
    std::string name;
    std::string label;
    double x = 0, y = 0, width = 500, height = 60;
    FontSpec font;
    double font_size = 40;
    Color label_color{47, 79, 79, 255};
    Color fill{255, 255, 255, 255};
    Color stroke{255, 255, 255, 255};
    Color stroke_pressed{200, 200, 200, 255};
    double stroke_width = 6;
    double corner_radius = 3;
    ButtonHandler on_event;
};

class TextButton : public Button {
public:
    Rect* shape = nullptr;
    Text* label = nullptr;
    Color stroke{}, stroke_pressed{};

protected:
    void show_pressed(bool pressed) override;
};

struct ImageButtonOptions {
    std::string name;
    std::string image, pressed_image;
    double x = 0, y = 0, width = 80, height = 80;
    ButtonHandler on_event;
};

class ImageButton : public Button {
public:
    Image* normal = nullptr;
    Image* over = nullptr;

protected:
    void show_pressed(bool pressed) override;
};

TextButton* new_text_button(Group& parent, const TextButtonOptions& o);
ImageButton* new_image_button(Group& parent, const ImageButtonOptions& o);

}  // namespace platform
