#include "platform/buttons.h"

namespace platform {

const char* phase_name(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "cancelled";
}

// The touch logic shared by both kinds: the finger that began on a button
// owns it until it lifts; other fingers' events are swallowed.
struct ButtonTouch {
    static bool handle(Button& b, const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) {
            if (b.finger_ >= 0) return true;  // held by another finger
            b.finger_ = e.finger;
            b.set_pressed(true);
            report(b, TouchPhase::Began);
            return true;
        }
        if (e.finger != b.finger_) return true;
        switch (e.phase) {
            case TouchPhase::Moved:
                b.set_pressed(b.stage_bounds().contains(e.x, e.y));
                report(b, TouchPhase::Moved);
                break;
            case TouchPhase::Ended: {
                bool inside = b.stage_bounds().contains(e.x, e.y);
                b.finger_ = -1;
                b.set_pressed(false);
                report(b, inside ? TouchPhase::Ended : TouchPhase::Cancelled);
                break;
            }
            default:
                b.finger_ = -1;
                b.set_pressed(false);
                report(b, TouchPhase::Cancelled);
                break;
        }
        return true;
    }

    // Last thing done: the handler may hide, move or even destroy the button.
    static void report(Button& b, TouchPhase phase) {
        ButtonHandler fn = b.on_event;  // a copy survives the button
        if (fn) fn(ButtonEvent{phase, b.name, &b});
    }
};

void TextButton::show_pressed(bool pressed) {
    if (shape) shape->stroke = pressed ? stroke_pressed : stroke;
}

void ImageButton::show_pressed(bool pressed) {
    if (normal) normal->visible = !pressed;
    if (over) over->visible = pressed;
}

namespace {

// What both kinds share: name, place, touch area, handler, and the finger logic.
template <class B, class O>
std::unique_ptr<B> make_button(const O& o) {
    auto b = std::make_unique<B>();
    b->name = o.name;
    b->x = o.x;
    b->y = o.y;
    b->w = o.width;
    b->h = o.height;
    b->on_event = o.on_event;
    Button* raw = b.get();
    b->on_touch = [raw](const TouchEvent& e) { return ButtonTouch::handle(*raw, e); };
    return b;
}

}  // namespace

TextButton* new_text_button(Group& parent, const TextButtonOptions& o) {
    auto b = make_button<TextButton>(o);
    b->stroke = o.stroke;
    b->stroke_pressed = o.stroke_pressed;
    b->shape = new_rect(*b, 0, 0, o.width, o.height);
    b->shape->fill = o.fill;
    b->shape->stroke = o.stroke;
    b->shape->stroke_width = o.stroke_width;
    b->shape->corner_radius = o.corner_radius;
    b->label = new_text(*b, o.label, 0, 0, o.font, o.font_size);
    b->label->color = o.label_color;
    return parent.add(std::move(b));
}

ImageButton* new_image_button(Group& parent, const ImageButtonOptions& o) {
    auto b = make_button<ImageButton>(o);
    b->normal = new_image_sized(*b, o.image, o.width, o.height);
    // One image for both states when no pressed one is given.
    b->over = new_image_sized(*b, o.pressed_image.empty() ? o.image : o.pressed_image, o.width, o.height);
    b->over->visible = false;
    return parent.add(std::move(b));
}

}  // namespace platform
