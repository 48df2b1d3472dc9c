/*
 * Builds, measures and searches the tree of display objects. A group owns its children, and each
 * child has a plain pointer back to its parent, which insert(), take() and clear() keep in step
 * with that ownership. Bounds are worked out on demand from size, anchor, position and scale,
 * climbing parent by parent to the stage. Text sizes come from the font library and are cached
 * until something they depend on changes.
 */
#include "platform/display.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/physics.h"
#include "platform/resources.h"

namespace platform {

namespace {

// Bounds of `b` (in an object's units) seen from its parent: scaled, then moved.
Bounds placed(const Bounds& b, double x, double y, double sx, double sy) {
    // A negative scale swaps the edges, so they are sorted again below: left -10 and right 30 at x
    // 100 with scale -1 give 110 and 70, returned as 70 to 110.
    double l = x + b.left * sx, r = x + b.right * sx;
    double t = y + b.top * sy, btm = y + b.bottom * sy;
    return {std::min(l, r), std::min(t, btm), std::max(l, r), std::max(t, btm)};
}

}  // namespace

// ---- DisplayObject ----

DisplayObject::DisplayObject() : alive_(std::make_shared<int>(0)) {}

DisplayObject::~DisplayObject() {
    alive_.reset();  // handles go null before anything else happens
    // The derived part is already destroyed here, so the physics side may use only what
    // DisplayObject itself holds.
    if (body_) PhysicsBody::object_destroyed(*this);
}

// Callers must not touch the object afterwards. Without a parent nothing happens.
void DisplayObject::remove_self() {
    if (parent_) parent_->take(this);  // the returned owner destroys us here
}

Bounds DisplayObject::local_bounds() const {
    double w = width(), h = height();
    // The anchor is the fraction of the size lying left of and above the origin: width 80 with
    // anchor 0.5 spans -40 to 40, with anchor 0 it spans 0 to 80.
    return {-anchor_x * w, -anchor_y * h, (1 - anchor_x) * w, (1 - anchor_y) * h};
}

Bounds DisplayObject::stage_bounds() const {
    Bounds b = placed(local_bounds(), x, y, xscale, yscale);
    // Innermost parent first, since each position is in its parent's units: x 10 in a group at 100
    // with scale 2 lands at 120.
    for (const Group* p = parent_; p; p = p->parent_) b = placed(b, p->x, p->y, p->xscale, p->yscale);
    return b;
}

// One hidden ancestor is enough to hide the object.
bool DisplayObject::visible_on_stage() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible) return false;
    return true;
}

// ---- Group ----

void Group::insert(std::unique_ptr<DisplayObject> obj) {
    if (!obj) return;
    // Set before the move, which leaves obj empty.
    obj->parent_ = this;
    children_.push_back(std::move(obj));
}

std::unique_ptr<DisplayObject> Group::take(DisplayObject* child) {
    // Compares addresses only and looks at direct children, not deeper ones.
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<DisplayObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void Group::clear() {
    // Moved out first: a child's destructor never sees a half-emptied list.
    auto old = std::move(children_);
    children_.clear();
    // Without a parent, a remove_self() during the teardown does nothing.
    for (auto& c : old) c->parent_ = nullptr;
    old.clear();
}

Bounds Group::content_bounds() const {
    // Keeps the default Bounds out of the union, which would otherwise stretch it; an empty group
    // returns that default. Hidden children count too.
    bool any = false;
    Bounds u;
    for (const auto& c : children_) {
        Bounds b = placed(c->local_bounds(), c->x, c->y, c->xscale, c->yscale);
        if (!any) {
            u = b;
            any = true;
        } else {
            u = {std::min(u.left, b.left), std::min(u.top, b.top), std::max(u.right, b.right),
                 std::max(u.bottom, b.bottom)};
        }
    }
    return u;
}

double Group::width() const { return content_bounds().width(); }
double Group::height() const { return content_bounds().height(); }

// ---- Text ----

void Text::set_text(std::string t) {
    // The same text keeps its revision, so the cached measurement stays good.
    if (t == text_) return;
    text_ = std::move(t);
    touch_revision();
}

void Text::measure() const {
    Measured& m = measured_;
    // Everything the size depends on is part of the key, because size, font and box are plain
    // fields that change without notice. A new field that affects the size must be added here too.
    if (m.valid && m.revision == revision_ && m.size == size && m.box_w == box_w && m.file == font.file &&
        m.bold == font.bold)
        return;
    // Marked valid before measuring, so a missing font or empty boxed text is remembered as 0 by
    // 0.
    m = Measured{true, revision_, size, box_w, font.file, font.bold, 0, 0};
    int px = std::max(1, int(std::lround(size)));
    // Size 20.4 is measured at 20 with k 1.02, so 100 pixels count as 102. Sizes below half a
    // pixel use 1.
    double k = size / px;  // fractional sizes: measured at the nearest pixel size, scaled
    TTF_Font* f = resources().font(font.file, font.bold, px);
    if (!f) return;
    if (box_w > 0) {
        // Wrapped at the box: the height is what the renderer will draw.
        if (text_.empty()) return;
        // The box is converted to the measuring size and the result scaled back: a box of 204 with
        // k 1.02 wraps at 200.
        SDL_Surface* s =
            TTF_RenderUTF8_Blended_Wrapped(f, text_.c_str(), SDL_Color{255, 255, 255, 255}, int(std::lround(box_w / k)));
        if (s) {
            m.w = s->w * k;
            m.h = s->h * k;
            SDL_FreeSurface(s);
        }
        return;
    }
    int widest = 0, lines = 0, line_h = 0;
    std::size_t start = 0;
    while (true) {
        // Empty text counts as one line, and a trailing newline adds another.
        std::size_t end = text_.find('\n', start);
        std::string line = text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The last line takes the font's height, the ones before it the line skip: three lines with
    // skip 24 and height 22 make 70.
    line_h = lines > 1 ? TTF_FontLineSkip(f) * (lines - 1) + TTF_FontHeight(f) : TTF_FontHeight(f);
    m.w = widest * k;
    m.h = line_h * k;
}

double Text::width() const {
    // A given box width wins over the measured one.
    if (box_w > 0) return box_w;
    measure();
    return measured_.w;
}

double Text::height() const {
    if (box_h > 0) return box_h;
    measure();
    return measured_.h;
}

// ---- factories ----

Group* new_group(Group& parent) { return parent.add(std::make_unique<Group>()); }

Rect* new_rect(Group& parent, double cx, double cy, double w, double h) {
    auto r = std::make_unique<Rect>();
    r->x = cx;
    r->y = cy;
    r->w = w;
    r->h = h;
    return parent.add(std::move(r));
}

Text* new_text(Group& parent, const std::string& text, double x, double y, const FontSpec& font, double size,
               double box_w, double box_h, TextAlign align) {
    auto t = std::make_unique<Text>();
    t->set_text(text);
    t->x = x;
    t->y = y;
    t->font = font;
    t->size = size;
    t->box_w = box_w;
    t->box_h = box_h;
    t->align = align;
    return parent.add(std::move(t));
}

Image* new_image(Group& parent, const std::string& path, double x, double y) {
    int w = 64, h = 64;
    // Both are set again, so nothing a failed call left in them matters.
    if (!resources().image_size(path, w, h)) w = h = 64;  // the placeholder's size
    return new_image_sized(parent, path, w, h, x, y);
}

Image* new_image_sized(Group& parent, const std::string& path, double w, double h, double x, double y) {
    auto img = std::make_unique<Image>();
    img->path = path;
    img->w = w;
    img->h = h;
    img->x = x;
    img->y = y;
    return parent.add(std::move(img));
}

// ---- searches ----

void for_each(DisplayObject& root, const std::function<void(DisplayObject&)>& fn) {
    // The object must survive its own visit, as its children are looked up afterwards.
    fn(root);
    if (auto* g = dynamic_cast<Group*>(&root)) {
        // By index: `fn` may add objects at the top, which are then visited too.
        for (std::size_t i = 0; i < g->children().size(); ++i) for_each(*g->children()[i], fn);
    }
}

// Depth first, parent before children; of several objects with the same name the first one met
// wins.
DisplayObject* find_by_name(DisplayObject& root, const std::string& name) {
    if (root.name == name) return &root;
    if (auto* g = dynamic_cast<Group*>(&root)) {
        for (const auto& c : g->children())
            if (DisplayObject* found = find_by_name(*c, name)) return found;
    }
    return nullptr;
}

Text* find_text(DisplayObject& root, const std::string& text) {
    // The whole text must match exactly, not just a part of it.
    if (auto* t = dynamic_cast<Text*>(&root); t && t->text() == text) return t;
    if (auto* g = dynamic_cast<Group*>(&root)) {
        for (const auto& c : g->children())
            if (Text* found = find_text(*c, text)) return found;
    }
    return nullptr;
}

}  // namespace platform
