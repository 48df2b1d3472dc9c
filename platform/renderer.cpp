#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/display.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sprite.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Local units -> pixels: (u, v) -> (a u + b v + tx, c u + d v + ty).
struct Xf {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Xf then(const Xf& m) const {  // this * m: m is applied first
        return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d, a * m.tx + b * m.ty + tx,
                c * m.tx + d * m.ty + ty};
    }
    SDL_FPoint apply(double u, double v) const { return {float(a * u + b * v + tx), float(c * u + d * v + ty)}; }
    bool axis_aligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    double scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

Xf translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
Xf scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

// The object's own placement in its parent: position, then rotation, then scale.
Xf local_xf(const DisplayObject& o) {
    if (o.rotation == 0) return {o.xscale, 0, 0, o.yscale, o.x, o.y};
    double r = o.rotation * kPi / 180, cs = std::cos(r), sn = std::sin(r);
    return {cs * o.xscale, -sn * o.yscale, sn * o.xscale, cs * o.yscale, o.x, o.y};
}

SDL_Color with_alpha(Color c, double alpha) {
    return {c.r, c.g, c.b, std::uint8_t(std::clamp(std::lround(c.a * alpha), 0L, 255L))};
}

SDL_Color mix(Color top, Color bottom, double t, double alpha) {
    auto lerp = [t](std::uint8_t p, std::uint8_t q) { return std::uint8_t(std::lround(p + (q - p) * t)); };
    return with_alpha(Color{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b), lerp(top.a, bottom.a)},
                      alpha);
}

// The outline of a rectangle (l, t, w, h) with corners of radius r, offset
// outwards by `grow` (negative: inwards), clockwise from the top-left corner.
// Every call with the same r and segments gives the same number of points.
void rounded_outline(double l, double t, double w, double h, double r, double grow, int segments,
                     std::vector<std::pair<double, double>>& out) {
    out.clear();
    if (r <= 0) {
        out = {{l - grow, t - grow}, {l + w + grow, t - grow}, {l + w + grow, t + h + grow}, {l - grow, t + h + grow}};
        return;
    }
    double rr = std::max(0.0, r + grow);
    const double cx[4] = {l + r, l + w - r, l + w - r, l + r};
    const double cy[4] = {t + r, t + r, t + h - r, t + h - r};
    for (int k = 0; k < 4; ++k) {
        double start = kPi + k * kPi / 2;
        for (int i = 0; i <= segments; ++i) {
            double ang = start + (kPi / 2) * i / segments;
            out.push_back({cx[k] + rr * std::cos(ang), cy[k] + rr * std::sin(ang)});
        }
    }
}

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* sdl;
    Resources& res;
    int pixel_w = 0, pixel_h = 0;
    double content_w = 0, content_h = 0;
    double scale = 1;  // pixels per content unit
    std::size_t built = 0;

    std::map<std::string, SDL_Texture*> images;  // null: missing, drawn as the placeholder
    SDL_Texture* placeholder = nullptr;

    struct TextEntry {
        std::weak_ptr<void> alive;  // tells a new object at a reused address from the old one
        unsigned revision = 0;
        int px = 0, wrap_px = 0;
        TextAlign align = TextAlign::Center;
        std::string file;
        bool bold = false;
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    std::map<const Text*, TextEntry> texts;

    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    std::vector<std::pair<double, double>> outer, inner;

    Impl(SDL_Renderer* r, Resources& rs) : sdl(r), res(rs) {}
    ~Impl() {
        for (auto& [path, t] : images)
            if (t) SDL_DestroyTexture(t);
        for (auto& [obj, e] : texts)
            if (e.tex) SDL_DestroyTexture(e.tex);
        if (placeholder) SDL_DestroyTexture(placeholder);
    }

    SDL_Texture* make_texture(SDL_Surface* s) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
        if (!t) {
            log_error(std::string("cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        ++built;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    // Magenta and black squares: a missing picture is plain to see.
    SDL_Texture* checker() {
        if (placeholder) return placeholder;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                Uint32 c = ((x + y) % 2) ? SDL_MapRGBA(s->format, 0, 0, 0, 255) : SDL_MapRGBA(s->format, 255, 0, 255, 255);
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = c;
            }
        placeholder = make_texture(s);
        SDL_FreeSurface(s);
        if (placeholder) SDL_SetTextureScaleMode(placeholder, SDL_ScaleModeNearest);
        return placeholder;
    }

    SDL_Texture* image(const std::string& path) {
        auto it = images.find(path);
        if (it != images.end()) return it->second;
        SDL_Surface* s = res.image(path);  // logs a missing file once
        SDL_Texture* t = s ? make_texture(s) : nullptr;
        images[path] = t;
        return t;
    }

    const TextEntry* text(const Text& t) {
        auto token = t.alive_token();
        int px = std::max(1, int(std::lround(t.size * scale)));
        int wrap_px = t.box_w > 0 ? std::max(1, int(std::lround(t.box_w * scale))) : 0;
        auto it = texts.find(&t);
        if (it != texts.end()) {
            TextEntry& e = it->second;
            bool same_object = !e.alive.owner_before(token) && !token.owner_before(e.alive);
            if (same_object && e.revision == t.revision() && e.px == px && e.wrap_px == wrap_px && e.align == t.align &&
                e.file == t.font.file && e.bold == t.font.bold)
                return &e;
            if (e.tex) SDL_DestroyTexture(e.tex);
            texts.erase(it);
        }
        TextEntry e{token, t.revision(), px, wrap_px, t.align, t.font.file, t.font.bold, nullptr, 0, 0};
        TTF_Font* f = t.text().empty() ? nullptr : res.font(t.font.file, t.font.bold, px);
        if (f) {
            // White glyphs, coloured when drawn: a colour change rebuilds nothing.
            const SDL_Color white{255, 255, 255, 255};
            SDL_Surface* s = nullptr;
            if (wrap_px == 0 && t.text().find('\n') == std::string::npos) {
                s = TTF_RenderUTF8_Blended(f, t.text().c_str(), white);
            } else {
                TTF_SetFontWrappedAlign(f, t.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                           : t.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_LEFT);
                s = TTF_RenderUTF8_Blended_Wrapped(f, t.text().c_str(), white, Uint32(wrap_px));
            }
            if (s) {
                e.tex = make_texture(s);
                e.w = s->w;
                e.h = s->h;
                SDL_FreeSurface(s);
            } else {
                log_error(std::string("cannot draw the text \"") + t.text() + "\": " + TTF_GetError());
            }
        }
        return &texts.emplace(&t, std::move(e)).first->second;
    }

    void sweep() {
        for (auto it = texts.begin(); it != texts.end();) {
            if (it->second.alive.expired()) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    // ---- drawing ----

    // A texture (or part of it) over the local rectangle (l, t, w, h).
    void quad(SDL_Texture* tex, const SDL_Rect* src, double l, double t, double w, double h, const Xf& m,
              Color tint, double alpha) {
        if (!tex || w == 0 || h == 0) return;
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, std::uint8_t(std::clamp(std::lround(tint.a * alpha), 0L, 255L)));
        if (m.axis_aligned()) {
            SDL_FRect dst{float(m.tx + l * m.a), float(m.ty + t * m.d), float(w * m.a), float(h * m.d)};
            SDL_RenderCopyF(sdl, tex, src, &dst);
            return;
        }
        // Rotation (and mirroring) about the object's position.
        double sx = std::hypot(m.a, m.c);
        if (sx == 0) return;
        double sy = (m.a * m.d - m.b * m.c) / sx;
        double angle = std::atan2(m.c, m.a) * 180 / kPi;
        int flip = SDL_FLIP_NONE;
        double top = t * sy, height = h * sy;
        if (sy < 0) {
            flip = SDL_FLIP_VERTICAL;
            top = (t + h) * sy;
            height = -height;
        }
        SDL_FRect dst{float(m.tx + l * sx), float(m.ty + top), float(w * sx), float(height)};
        SDL_FPoint centre{float(-l * sx), float(-top)};
        SDL_RenderCopyExF(sdl, tex, src, &dst, angle, &centre, SDL_RendererFlip(flip));
    }

    void local_box(const DisplayObject& o, double w, double h, double& l, double& t) {
        l = -o.anchor_x * w;
        t = -o.anchor_y * h;
    }

    void draw_rect(const Rect& r, const Xf& m, double alpha) {
        double l, t;
        local_box(r, r.w, r.h, l, t);
        double radius = std::clamp(r.corner_radius, 0.0, std::min(r.w, r.h) / 2);
        double sw = std::max(0.0, r.stroke_width);
        double px_r = (radius + sw / 2) * m.scale();
        int segments = std::clamp(int(std::ceil(px_r / 2)), 2, 12);
        bool plain = m.axis_aligned() && radius == 0;

        if (r.has_fill && r.w > 0 && r.h > 0) {
            if (plain && !r.gradient) {
                SDL_Color c = with_alpha(r.fill, alpha);
                SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
                SDL_FRect dst{float(m.tx + l * m.a), float(m.ty + t * m.d), float(r.w * m.a), float(r.h * m.d)};
                SDL_RenderFillRectF(sdl, &dst);
            } else {
                rounded_outline(l, t, r.w, r.h, radius, 0, segments, outer);
                auto colour_at = [&](double v) {
                    return r.gradient ? mix(r.fill, r.gradient_to, (v - t) / r.h, alpha) : with_alpha(r.fill, alpha);
                };
                verts.clear();
                indices.clear();
                double cu = l + r.w / 2, cv = t + r.h / 2;
                verts.push_back({m.apply(cu, cv), colour_at(cv), {0, 0}});
                for (auto& [u, v] : outer) verts.push_back({m.apply(u, v), colour_at(v), {0, 0}});
                int n = int(outer.size());
                for (int i = 0; i < n; ++i) {
                    indices.push_back(0);
                    indices.push_back(1 + i);
                    indices.push_back(1 + (i + 1) % n);
                }
                SDL_RenderGeometry(sdl, nullptr, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
            }
        }
        if (sw > 0) {
            SDL_Color c = with_alpha(r.stroke, alpha);
            if (plain) {
                // Centred on the edge: half inside, half outside.
                SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
                double ol = l - sw / 2, ot = t - sw / 2, ow = r.w + sw, oh = r.h + sw;
                SDL_FRect bars[4] = {
                    {float(m.tx + ol * m.a), float(m.ty + ot * m.d), float(ow * m.a), float(sw * m.d)},
                    {float(m.tx + ol * m.a), float(m.ty + (t + r.h - sw / 2) * m.d), float(ow * m.a), float(sw * m.d)},
                    {float(m.tx + ol * m.a), float(m.ty + (t + sw / 2) * m.d), float(sw * m.a),
                     float(std::max(0.0, oh - 2 * sw) * m.d)},
                    {float(m.tx + (l + r.w - sw / 2) * m.a), float(m.ty + (t + sw / 2) * m.d), float(sw * m.a),
                     float(std::max(0.0, oh - 2 * sw) * m.d)},
                };
                SDL_RenderFillRectsF(sdl, bars, 4);
            } else {
                rounded_outline(l, t, r.w, r.h, radius, sw / 2, segments, outer);
                rounded_outline(l, t, r.w, r.h, radius, -sw / 2, segments, inner);
                verts.clear();
                indices.clear();
                int n = int(outer.size());
                for (int i = 0; i < n; ++i) {
                    verts.push_back({m.apply(outer[i].first, outer[i].second), c, {0, 0}});
                    verts.push_back({m.apply(inner[i].first, inner[i].second), c, {0, 0}});
                }
                for (int i = 0; i < n; ++i) {
                    int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
                    indices.insert(indices.end(), {o0, o1, i0, i0, o1, i1});
                }
                SDL_RenderGeometry(sdl, nullptr, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
            }
        }
    }

    void draw_text(const Text& t, const Xf& m, double alpha) {
        const TextEntry* e = text(t);
        if (!e || !e->tex) return;
        double tw = e->w / scale, th = e->h / scale;  // the texture in content units
        double l, top;
        if (t.box_w > 0) {
            double bh = t.box_h > 0 ? t.box_h : th;
            local_box(t, t.box_w, bh, l, top);
            if (t.align == TextAlign::Center) l += (t.box_w - tw) / 2;
            else if (t.align == TextAlign::Right) l += t.box_w - tw;
        } else {
            local_box(t, tw, th, l, top);
        }
        quad(e->tex, nullptr, l, top, tw, th, m, t.color, alpha);
    }

    void draw_image(const Image& img, const Xf& m, double alpha) {
        double l, t;
        local_box(img, img.w, img.h, l, t);
        SDL_Texture* tex = image(img.path);
        quad(tex ? tex : checker(), nullptr, l, t, img.w, img.h, m, Color{}, alpha);
    }

    void draw_sprite(const Sprite& sp, const Xf& m, double alpha) {
        double w = sp.sheet.frame_w, h = sp.sheet.frame_h;
        double l, t;
        local_box(sp, w, h, l, t);
        SDL_Texture* tex = image(sp.sheet.path);
        int tex_w = 0, tex_h = 0;
        if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tex_w, &tex_h);
        int fw = sp.sheet.frame_w, fh = sp.sheet.frame_h;
        if (!tex || fw <= 0 || fh <= 0 || tex_w < fw || tex_h < fh) {
            quad(checker(), nullptr, l, t, w, h, m, Color{}, alpha);
            return;
        }
        int cols = tex_w / fw, rows = tex_h / fh;
        int f = std::clamp(sp.frame(), 1, std::max(1, std::min(sp.sheet.frame_count, cols * rows))) - 1;
        SDL_Rect src{(f % cols) * fw, (f / cols) * fh, fw, fh};
        quad(tex, &src, l, t, w, h, m, Color{}, alpha);
    }

    void draw(const DisplayObject& o, const Xf& parent, double parent_alpha) {
        if (!o.visible) return;
        double alpha = parent_alpha * std::clamp(o.alpha, 0.0, 1.0);
        if (alpha <= 0) return;
        Xf m = parent.then(local_xf(o));
        if (auto* g = dynamic_cast<const Group*>(&o)) {
            for (const auto& c : g->children()) draw(*c, m, alpha);
        } else if (auto* r = dynamic_cast<const Rect*>(&o)) {
            draw_rect(*r, m, alpha);
        } else if (auto* t = dynamic_cast<const Text*>(&o)) {
            draw_text(*t, m, alpha);
        } else if (auto* img = dynamic_cast<const Image*>(&o)) {
            draw_image(*img, m, alpha);
        } else if (auto* sp = dynamic_cast<const Sprite*>(&o)) {
            draw_sprite(*sp, m, alpha);
        }
    }

    void draw_tree(const DisplayObject& root, double layer_scale, double alpha) {
        // The layer's scale is about the centre of the content area.
        double cx = content_w / 2, cy = content_h / 2;
        Xf base = scaling(scale, scale)
                      .then(translate(cx, cy))
                      .then(scaling(layer_scale, layer_scale))
                      .then(translate(-cx, -cy));
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        draw(root, base, alpha);
    }
};

Renderer::Renderer(SDL_Renderer* r, Resources& res) : impl_(std::make_unique<Impl>(r, res)) {
    int w = 0, h = 0;
    if (r && SDL_GetRendererOutputSize(r, &w, &h) == 0 && h > 0) set_output(w, h, w * 800.0 / h, 800);
}

Renderer::~Renderer() = default;

void Renderer::set_output(int pixel_w, int pixel_h, double content_w, double content_h) {
    impl_->pixel_w = pixel_w;
    impl_->pixel_h = pixel_h;
    impl_->content_w = content_w;
    impl_->content_h = content_h;
    impl_->scale = content_h > 0 ? pixel_h / content_h : 1;
}

void Renderer::draw(const SceneManager& scenes, Color clear) {
    SDL_SetRenderDrawColor(impl_->sdl, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(impl_->sdl);
    for (const SceneManager::Layer& layer : scenes.layers())
        if (layer.view) impl_->draw_tree(*layer.view, layer.scale, layer.alpha);
    impl_->sweep();
}

void Renderer::draw_tree(DisplayObject& root, double scale, double alpha) {
    impl_->draw_tree(root, scale, alpha);
    impl_->sweep();
}

std::size_t Renderer::textures_built() const { return impl_->built; }

// ---- OffscreenCanvas ----

OffscreenCanvas::OffscreenCanvas(int pixel_w, int pixel_h, Resources& res) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pixel_w), std::max(1, pixel_h), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        log_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    } else {
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (!sdl_) log_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    renderer_ = std::make_unique<Renderer>(sdl_, res);
    // The short side is 800 content units.
    double w = std::max(1, pixel_w), h = std::max(1, pixel_h);
    if (w >= h)
        renderer_->set_output(int(w), int(h), w * 800 / h, 800);
    else
        renderer_->set_output(int(w), int(h), 800, h * 800 / w);
}

OffscreenCanvas::~OffscreenCanvas() {
    renderer_.reset();  // its textures belong to the software renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::save_png(const std::string& path) const {
    if (!surface_) return false;
    if (sdl_) SDL_RenderFlush(sdl_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        log_error("cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Color OffscreenCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color{0, 0, 0, 0};
    if (sdl_) SDL_RenderFlush(sdl_);
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Color c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace platform
