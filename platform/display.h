#pragma once
// The retained tree of display objects. Positions are content units; a
// parent owns its children, and removing an object destroys it (and its
// children). Handlers that may outlive an object hold a `Handle` instead of
// a raw pointer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/input.h"

namespace platform {

class Group;
class PhysicsBody;

// Weak reference to a display object: null once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* obj);
    T* get() const { return alive_.expired() ? nullptr : obj_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* obj_ = nullptr;
    std::weak_ptr<void> alive_;
};

struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

class DisplayObject {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;  // set by screens to find and tell objects apart
    double x = 0, y = 0;
    double anchor_x = 0.5, anchor_y = 0.5;  // 0..1 of the object's own size
    double xscale = 1, yscale = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool visible = true;

    // Touch listener (finger down/move/up on this object). Return true to
    // consume; unconsumed events go on to the parent and then to objects below.
    std::function<bool(const TouchEvent&)> on_touch;
    // Tap listener: a press and release at about the same place.
    std::function<bool(const TapEvent&)> on_tap;

    Group* parent() const { return parent_; }
    // Removes the object from its parent and destroys it. `this` is gone afterwards.
    void remove_self();

    // Size before scale, in content units.
    virtual double width() const { return 0; }
    virtual double height() const { return 0; }
    // The area the object covers in its own units, before its position and
    // scale: its size placed by the anchor (groups: their children's union).
    virtual Bounds local_bounds() const;
    // Bounds in content units of the stage (scale, anchor and parents applied; rotation ignored).
    Bounds stage_bounds() const;
    // Visible here and in every ancestor.
    bool visible_on_stage() const;

    std::weak_ptr<void> alive_token() const { return alive_; }
    PhysicsBody* body() const { return body_; }

    virtual const char* kind() const = 0;

private:
    friend class Group;
    friend class PhysicsBody;
    Group* parent_ = nullptr;
    PhysicsBody* body_ = nullptr;  // set by the physics world while a body is bound
    std::shared_ptr<int> alive_;
};

class Group : public DisplayObject {
public:
    const char* kind() const override { return "group"; }
    // Takes ownership; returns the raw pointer for convenience.
    template <class T>
    T* add(std::unique_ptr<T> obj) {
        T* raw = obj.get();
        insert(std::move(obj));
        return raw;
    }
    void insert(std::unique_ptr<DisplayObject> obj);
    std::unique_ptr<DisplayObject> take(DisplayObject* child);
    void clear();
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    // Groups are anchored at their origin: bounds are the children's.
    double width() const override;
    double height() const override;
    Bounds local_bounds() const override { return content_bounds(); }
    Bounds content_bounds() const;  // union of the children's bounds, in this group's units

private:
    std::vector<std::unique_ptr<DisplayObject>> children_;
};

class Rect : public DisplayObject {
public:
    const char* kind() const override { return "rect"; }
    double w = 0, h = 0;
    Color fill{255, 255, 255, 255};
    bool has_fill = true;
    // Vertical gradient when set (top colour = fill, bottom colour = gradient_to).
    bool gradient = false;
    Color gradient_to{0, 0, 0, 255};
    double stroke_width = 0;
    Color stroke{255, 255, 255, 255};
    double corner_radius = 0;
    double width() const override { return w; }
    double height() const override { return h; }
};

enum class TextAlign { Left, Center, Right };

// Where a text's face comes from: a font file (relative to the asset folder)
// or the system font.
struct FontSpec {
    std::string file;  // empty = the system font
    bool bold = false;
};

class Text : public DisplayObject {
public:
    const char* kind() const override { return "text"; }
    // Setting the same text again changes nothing (no texture is rebuilt).
    void set_text(std::string t);
    const std::string& text() const { return text_; }
    FontSpec font;
    double size = 20;
    // A wrap box: 0 means none. With a box the text wraps at box_w and is drawn
    // from the top of the box; each line aligned by `align`.
    double box_w = 0, box_h = 0;
    TextAlign align = TextAlign::Center;
    Color color{255, 255, 255, 255};
    double width() const override;
    double height() const override;
    // Renderer's cache: bumped whenever what the text looks like changes.
    unsigned revision() const { return revision_; }
    void touch_revision() { ++revision_; }

private:
    void measure() const;
    std::string text_;
    unsigned revision_ = 0;
    // Measured size at `size` (no box), kept until what is measured changes.
    mutable struct Measured {
        bool valid = false;
        unsigned revision = 0;
        double size = 0, box_w = 0;
        std::string file;
        bool bold = false;
        double w = 0, h = 0;
    } measured_;
};

// An image file at its natural size or a given one. A missing file is drawn
// as a visible placeholder (and logged once), never a crash.
class Image : public DisplayObject {
public:
    const char* kind() const override { return "image"; }
    std::string path;  // relative to the asset folder, e.g. "images/okaren.png"
    double w = 0, h = 0;
    double width() const override { return w; }
    double height() const override { return h; }
};

// ---- factories: each adds the new object at the top of `parent` ----
Group* new_group(Group& parent);
Rect* new_rect(Group& parent, double cx, double cy, double w, double h);
Text* new_text(Group& parent, const std::string& text, double x, double y, const FontSpec& font, double size,
               double box_w = 0, double box_h = 0, TextAlign align = TextAlign::Center);
// Natural size (from the file; 0 x 0 placeholder size 64 x 64 when missing).
Image* new_image(Group& parent, const std::string& path, double x = 0, double y = 0);
Image* new_image_sized(Group& parent, const std::string& path, double w, double h, double x = 0, double y = 0);

// Depth-first search of a tree (the object itself included).
DisplayObject* find_by_name(DisplayObject& root, const std::string& name);
Text* find_text(DisplayObject& root, const std::string& text);
void for_each(DisplayObject& root, const std::function<void(DisplayObject&)>& fn);

template <class T>
Handle<T>::Handle(T* obj) : obj_(obj) {
    if (obj) alive_ = obj->alive_token();
}

}  // namespace platform
