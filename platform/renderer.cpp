/*
 * Draws trees of display objects through an SDL renderer, either to its current target or to a
 * memory surface that can be saved or read back. An affine transform and an alpha are multiplied
 * down the tree, and each leaf then becomes filled rectangles, triangles or a textured quad.
 * Textures for pictures and texts are made on first use and kept in caches; text entries are
 * rebuilt when their content or pixel size changes and dropped after a draw once their object is
 * gone. The output size must be set before drawing, since it fixes the scale and the letterbox
 * offset used everywhere. The SDL renderer is borrowed and must outlive these textures.
 */
#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/display.h"
#include "platform/layout.h"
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
    // Square root of the area factor, so one number stands for both axes: scales of 4 and 1 give
    // 2. It only picks how finely curves are divided.
    double scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

Xf translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
Xf scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

// The object's own placement in its parent: position, then rotation, then scale.
Xf local_xf(const DisplayObject& o) {
    // Keeps b and c exactly 0, so axis_aligned can hold and the cheaper drawing paths apply. A
    // sine of a full turn in floating point would leave a tiny remainder.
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
    // Points are placed about the corner centres of the unchanged radius, so only the arc radius
    // changes. With r = 4 and grow = -6 it stops at 0 and the corner's points fall together, yet
    // their number stays the same, as stroke_geometry needs.
    double rr = std::max(0.0, r + grow);
    const double cx[4] = {l + r, l + w - r, l + w - r, l + r};
    const double cy[4] = {t + r, t + r, t + h - r, t + h - r};
    for (int k = 0; k < 4; ++k) {
        // With y pointing down, angle pi is the left side and 1.5 pi the top, so k = 0 sweeps the
        // top-left corner and each next k the following corner clockwise. Both ends are included:
        // 2 segments give 3 points a corner, 12 in all.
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
    double scale = 1;          // pixels per content unit
    double left = 0, top = 0;  // letterbox bars, pixels
    // Counts each texture made, the layer target included, and does not fall when one is
    // destroyed. A count that stands still between frames means the caches held.
    std::size_t built = 0;

    struct ImageEntry {
        SDL_Texture* tex = nullptr;  // null: missing, drawn as the placeholder
        bool opaque = false;         // copied without blending (much faster in software)
        double kx = 1, ky = 1;       // texture pixels per pixel of the plain file (a finer variant: 2)
    };
    // Entries stay until the destructor runs. A picture that could not be loaded is kept too, with
    // a null texture, so it is not looked for again on every draw.
    std::map<std::pair<std::string, bool>, ImageEntry> images;  // by path and variant used
    std::string suffix;
    double suffix_from = 0;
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
    // A see-through layer (a scene fading) is drawn here whole, then blended once,
    // so its own objects do not show through one another.
    SDL_Texture* layer_target = nullptr;
    int target_w = 0, target_h = 0;

    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    std::vector<std::pair<double, double>> outer, inner;

    Impl(SDL_Renderer* r, Resources& rs) : sdl(r), res(rs) {}
    // Runs SDL calls on textures of the borrowed renderer, so that renderer must still exist here.
    ~Impl() {
        for (auto& [path, e] : images)
            if (e.tex) SDL_DestroyTexture(e.tex);
        for (auto& [obj, e] : texts)
            if (e.tex) SDL_DestroyTexture(e.tex);
        if (placeholder) SDL_DestroyTexture(placeholder);
        if (layer_target) SDL_DestroyTexture(layer_target);
    }

    SDL_Texture* target() {
        // The target is kept while the output size stays the same, because draw_layer copies it
        // over the whole output pixel for pixel.
        if (layer_target && target_w == pixel_w && target_h == pixel_h) return layer_target;
        if (layer_target) SDL_DestroyTexture(layer_target);
        // Cleared before the early returns below; otherwise the destructor would destroy the old
        // texture a second time.
        layer_target = nullptr;
        if (!SDL_RenderTargetSupported(sdl) || pixel_w <= 0 || pixel_h <= 0) return nullptr;
        layer_target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixel_w, pixel_h);
        if (!layer_target) return nullptr;
        ++built;
        target_w = pixel_w;
        target_h = pixel_h;
        SDL_SetTextureBlendMode(layer_target, SDL_BLENDMODE_BLEND);
        return layer_target;
    }

    void draw_layer(const DisplayObject& root, double layer_scale, double alpha) {
        // An alpha of 0 needs no target either: draw returns at once for it.
        SDL_Texture* t = alpha < 1 && alpha > 0 ? target() : nullptr;
        if (!t) {
            draw_tree(root, layer_scale, alpha);  // opaque, or no target: objects fade one by one
            return;
        }
        // The caller may itself be drawing into a texture, so its target is remembered and put
        // back before the layer is copied there.
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, t);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
        // Drawn at full strength, since the layer's alpha is applied once to the finished texture
        // below. With alpha 0.5 that is lround(127.5) = 128 of 255.
        draw_tree(root, layer_scale, 1);
        SDL_SetRenderTarget(sdl, previous);
        SDL_SetTextureAlphaMod(t, std::uint8_t(std::clamp(std::lround(alpha * 255), 0L, 255L)));
        SDL_RenderCopy(sdl, t, nullptr, nullptr);
    }

    // The surface is left to the caller: checker and text free the ones they make, while image
    // keeps its hands off those that come from Resources.
    SDL_Texture* make_texture(SDL_Surface* s) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
        if (!t) {
            log_error(std::string("cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        ++built;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // pictures drawn at other sizes stay smooth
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
                // The pitch is in bytes and may include padding, so it is divided by 4 to step
                // through rows of 32-bit pixels.
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = c;
            }
        placeholder = make_texture(s);
        SDL_FreeSurface(s);
        // Replaces the linear filter set by make_texture, which would blur eight pixels stretched
        // over a large picture into a smear.
        if (placeholder) SDL_SetTextureScaleMode(placeholder, SDL_ScaleModeNearest);
        return placeholder;
    }

    static std::string with_suffix(const std::string& path, const std::string& suffix) {
        auto dot = path.rfind('.');
        auto slash = path.rfind('/');
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
        return path.substr(0, dot) + suffix + path.substr(dot);
    }

    const ImageEntry& image(const std::string& path) {
        // The choice follows the current scale, so a resize across the threshold selects the other
        // cache entry on the next draw, and both may then be held.
        bool finer = !suffix.empty() && suffix_from > 0 && scale >= suffix_from;
        auto key = std::make_pair(path, finer);
        auto it = images.find(key);
        if (it != images.end()) return it->second;
        ImageEntry e;
        SDL_Surface* plain = res.image(path);  // logs a missing file once
        SDL_Surface* s = finer ? res.image(with_suffix(path, suffix), true) : nullptr;
        // The plain picture is loaded even when the finer one is wanted, because its size is the
        // unit for kx and ky: a variant 128 wide over a plain 64 gives kx = 2. If either is
        // missing, the plain result is used, which may be null.
        if (s && plain) {
            e.kx = double(s->w) / plain->w;
            e.ky = double(s->h) / plain->h;
        } else {
            s = plain;
        }
        if (s) {
            e.tex = make_texture(s);
            e.opaque = fully_opaque(s);
        }
        // Map nodes do not move when others are added, so callers may hold this reference while
        // further pictures are loaded.
        return images[key] = e;
    }

    // No pixel that shows what lies below (checked once per image).
    static bool fully_opaque(SDL_Surface* s) {
        if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !s->format->palette) {
            Uint32 key;
            // SDL_GetColorKey returns non-zero when no key is set. A keyed surface has see-through
            // pixels even though its format has no alpha.
            return SDL_GetColorKey(s, &key) != 0;
        }
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        // Answering false only costs speed: the picture is then blended.
        if (!c) return false;
        bool opaque = true;
        SDL_LockSurface(c);
        for (int y = 0; y < c->h && opaque; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(c->pixels) + y * c->pitch);
            for (int x = 0; x < c->w; ++x)
                if ((row[x] >> 24) != 0xff) {
                    opaque = false;
                    break;
                }
        }
        SDL_UnlockSurface(c);
        SDL_FreeSurface(c);
        return opaque;
    }

    // Returns the cached texture for a text, remaking it when anything that shapes the glyphs has
    // changed. Colour and alpha are not compared, as they are applied at drawing time.
    const TextEntry* text(const Text& t) {
        auto token = t.alive_token();
        // Glyphs are rasterised at their size on the output, so size 20 at scale 1.5 asks for a 30
        // pixel font and a change of scale causes a rebuild. The minimum of 1 keeps tiny text from
        // asking for size 0.
        int px = std::max(1, int(std::lround(t.size * scale)));
        int wrap_px = t.box_w > 0 ? std::max(1, int(std::lround(t.box_w * scale))) : 0;
        auto it = texts.find(&t);
        if (it != texts.end()) {
            TextEntry& e = it->second;
            // Neither token ordering before the other means both share one owner, hence the same
            // object. Comparing addresses is not enough, since a new Text may be placed where an
            // old one was.
            bool same_object = !e.alive.owner_before(token) && !token.owner_before(e.alive);
            if (same_object && e.revision == t.revision() && e.px == px && e.wrap_px == wrap_px && e.align == t.align &&
                e.file == t.font.file && e.bold == t.font.bold)
                return &e;
            if (e.tex) SDL_DestroyTexture(e.tex);
            texts.erase(it);
        }
        // The entry is stored even if no texture results, so an empty text, or one that failed to
        // render, is not tried again until one of these values changes.
        TextEntry e{token, t.revision(), px, wrap_px, t.align, t.font.file, t.font.bold, nullptr, 0, 0};
        TTF_Font* f = t.text().empty() ? nullptr : res.font(t.font.file, t.font.bold, px);
        if (f) {
            // White glyphs, coloured when drawn: a colour change rebuilds nothing.
            const SDL_Color white{255, 255, 255, 255};
            SDL_Surface* s = nullptr;
            if (wrap_px == 0 && t.text().find('\n') == std::string::npos) {
                s = TTF_RenderUTF8_Blended(f, t.text().c_str(), white);
            } else {
                // Alignment is a setting of the font rather than an argument of the render call,
                // so it is set before each wrapped rendering.
                TTF_SetFontWrappedAlign(f, t.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                           : t.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_LEFT);
                // A wrap width of 0 breaks lines only at newlines, which serves texts without a
                // box.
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

    // Called after drawing. The keys of dead entries are stale pointers, but they are only
    // compared as addresses; the token alone decides. Texts that are alive but hidden keep their
    // textures.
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
              Color tint, double alpha, bool opaque = false) {
        // A null texture is accepted, so a checker that could not be made simply draws nothing.
        if (!tex || w == 0 || h == 0) return;
        auto a = std::uint8_t(std::clamp(std::lround(tint.a * alpha), 0L, 255L));
        // Colour, alpha and blend mode stay on the texture, and the same texture may be shared by
        // many objects, so all three are set on each draw.
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, a);
        // Copying without blending ignores alpha, so an opaque picture must still be blended while
        // it fades.
        SDL_SetTextureBlendMode(tex, opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
        // SDL needs a positive height, so the far edge becomes the top: t = 0, h = 20 and sy = -1
        // give top = -20 and height = 20.
        if (sy < 0) {
            flip = SDL_FLIP_VERTICAL;
            top = (t + h) * sy;
            height = -height;
        }
        SDL_FRect dst{float(m.tx + l * sx), float(m.ty + top), float(w * sx), float(height)};
        // SDL measures the pivot from the corner of dst. This puts it back on (tx, ty), the
        // object's own origin, wherever the anchor lies.
        SDL_FPoint centre{float(-l * sx), float(-top)};
        SDL_RenderCopyExF(sdl, tex, src, &dst, angle, &centre, SDL_RendererFlip(flip));
    }

    void local_box(const DisplayObject& o, double w, double h, double& l, double& t) {
        // The anchor is a fraction of the size: 0.5 with a width of 100 puts the left edge at -50,
        // so the origin falls in the middle.
        l = -o.anchor_x * w;
        t = -o.anchor_y * h;
    }

    // A rectangle given by its pixel edges, rounded to whole pixels so that
    // neighbouring pieces neither overlap nor leave a gap.
    void fill_px(double x0, double y0, double x1, double y1) {
        // A pixel is in when its centre is, as the triangle pieces decide it.
        auto edge = [](double v) { return int(std::ceil(v - 0.5)); };
        // Edges at 10.4 and 10.6 become 10 and 11. Two pieces sharing an edge get the same whole
        // number, so one ends where the other starts. A piece from 10.6 to 11.4 covers no pixel
        // centre and is dropped below.
        int X0 = edge(x0), X1 = edge(x1), Y0 = edge(y0), Y1 = edge(y1);
        if (X1 <= X0 || Y1 <= Y0) return;
        SDL_Rect rc{X0, Y0, X1 - X0, Y1 - Y0};
        SDL_RenderFillRect(sdl, &rc);
    }

    // A quarter ring (inner radius 0: a quarter disc) about (cx, cy) in pixels,
    // starting at `start` radians and turning a quarter clockwise.
    void quarter(double cx, double cy, double ri, double ro, double start, SDL_Color c) {
        // About one segment for every two pixels of radius: 10 gives 5. Small arcs keep at least
        // 2, and 12 is the limit for large ones.
        int n = std::clamp(int(std::ceil(ro / 2)), 2, 12);
        verts.clear();
        indices.clear();
        for (int i = 0; i <= n; ++i) {
            double ang = start + (kPi / 2) * i / n, cs = std::cos(ang), sn = std::sin(ang);
            verts.push_back({{float(cx + ro * cs), float(cy + ro * sn)}, c, {0, 0}});
            verts.push_back({{float(cx + ri * cs), float(cy + ri * sn)}, c, {0, 0}});
        }
        for (int i = 0; i < n; ++i) {
            int o0 = 2 * i, i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
            // Outer points have even indices and inner ones odd, and two triangles join each pair
            // to the next. With ri = 0 the inner points coincide, so the second triangle has no
            // area and a plain fan remains.
            indices.insert(indices.end(), {o0, o1, i0, i0, o1, i1});
        }
        SDL_RenderGeometry(sdl, nullptr, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
    }

    // The shape as triangles: any transform, gradients, see-through colours.
    void fill_geometry(const Rect& r, const Xf& m, double l, double t, double radius, int segments, double alpha) {
        rounded_outline(l, t, r.w, r.h, radius, 0, segments, outer);
        // The fraction is taken in local units, so a gradient turns with its object: 0 at the top
        // edge, 1 at the bottom. The caller has checked that r.h is above 0.
        auto colour_at = [&](double v) {
            return r.gradient ? mix(r.fill, r.gradient_to, (v - t) / r.h, alpha) : with_alpha(r.fill, alpha);
        };
        verts.clear();
        indices.clear();
        double cu = l + r.w / 2, cv = t + r.h / 2;
        // Vertex 0 is the centre and the outline starts at 1, hence the 1 + in the indices; % n
        // joins the last point to the first. A fan from the centre covers the shape because it is
        // convex.
        verts.push_back({m.apply(cu, cv), colour_at(cv), {0, 0}});
        for (auto& [u, v] : outer) verts.push_back({m.apply(u, v), colour_at(v), {0, 0}});
        int n = int(outer.size());
        for (int i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
        SDL_RenderGeometry(sdl, nullptr, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
    }

    void stroke_geometry(const Rect& r, const Xf& m, double l, double t, double radius, double sw, int segments,
                         SDL_Color c) {
        // Both outlines use the same radius and segments, so point i of one faces point i of the
        // other and they can be joined by index.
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

    // Opaque colours are written, not blended: far cheaper in software.
    void set_colour(SDL_Color c) {
        SDL_SetRenderDrawBlendMode(sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    }

    void draw_rect(const Rect& r, const Xf& m, double alpha) {
        double l, t;
        local_box(r, r.w, r.h, l, t);
        // Limited to half the shorter side, so that corners do not overlap: a 100 by 40 rectangle
        // asked for 30 gets 20.
        double radius = std::clamp(r.corner_radius, 0.0, std::min(r.w, r.h) / 2);
        double sw = std::max(0.0, r.stroke_width);
        int segments = std::clamp(int(std::ceil((radius + sw / 2) * m.scale() / 2)), 2, 12);
        // Upright and unmirrored: drawn in pixels as rectangles, with small
        // triangle pieces only at rounded corners.
        bool upright = m.axis_aligned();
        double L = m.tx + l * m.a, T = m.ty + t * m.d, W = r.w * m.a, H = r.h * m.d;
        // Corners and stroke take the smaller axis scale, so upright corners stay round under
        // uneven scaling, and R stays within half of both W and H.
        double R = radius * std::min(m.a, m.d), S = sw * std::min(m.a, m.d);

        if (r.has_fill && r.w > 0 && r.h > 0) {
            SDL_Color top = with_alpha(r.fill, alpha);
            bool flat = !r.gradient;
            // A see-through rounded fill must not come here: the bars overlap the corner pieces by
            // a pixel, and blending twice would show there. One plain rectangle has no overlap, so
            // it may be see-through.
            if (upright && flat && (R == 0 || top.a == 255)) {
                set_colour(top);
                if (R == 0) {
                    fill_px(L, T, L + W, T + H);
                } else {
                    // The bars reach a pixel into each corner piece: the pieces'
                    // edges fall on pixel boundaries and would leave a seam.
                    fill_px(L, T + R - 1, L + W, T + H - R + 1);
                    fill_px(L + R - 1, T, L + W - R + 1, T + R);
                    fill_px(L + R - 1, T + H - R, L + W - R + 1, T + H);
                    quarter(L + R, T + R, 0, R, kPi, top);
                    quarter(L + W - R, T + R, 0, R, 1.5 * kPi, top);
                    quarter(L + W - R, T + H - R, 0, R, 0, top);
                    quarter(L + R, T + H - R, 0, R, 0.5 * kPi, top);
                }
            } else {
                SDL_Color bottom = with_alpha(r.gradient ? r.gradient_to : r.fill, alpha);
                // Geometry without a texture takes its colours from the vertices but its blend
                // mode from the renderer, so only the mode is set.
                SDL_SetRenderDrawBlendMode(sdl, top.a == 255 && bottom.a == 255 ? SDL_BLENDMODE_NONE
                                                                                : SDL_BLENDMODE_BLEND);
                fill_geometry(r, m, l, t, radius, segments, alpha);
            }
        }
        if (sw > 0) {
            // Centred on the edge: half inside, half outside.
            SDL_Color c = with_alpha(r.stroke, alpha);
            set_colour(c);
            double h2 = S / 2;
            if (upright && R == 0) {
                // The top and bottom strips include the corners and the side strips run between
                // them, so a see-through stroke is not blended twice there. With L = 0, W = 100
                // and S = 4 the top strip spans -2 to 102.
                fill_px(L - h2, T - h2, L + W + h2, T + h2);
                fill_px(L - h2, T + H - h2, L + W + h2, T + H + h2);
                fill_px(L - h2, T + h2, L + h2, T + H - h2);
                fill_px(L + W - h2, T + h2, L + W + h2, T + H - h2);
            } else if (upright && c.a == 255) {
                fill_px(L + R - 1, T - h2, L + W - R + 1, T + h2);
                fill_px(L + R - 1, T + H - h2, L + W - R + 1, T + H + h2);
                fill_px(L - h2, T + R - 1, L + h2, T + H - R + 1);
                fill_px(L + W - h2, T + R - 1, L + W + h2, T + H - R + 1);
                // When half the stroke is wider than the corner radius, the ring closes into a
                // full quarter disc.
                double ri = std::max(0.0, R - h2), ro = R + h2;
                quarter(L + R, T + R, ri, ro, kPi, c);
                quarter(L + W - R, T + R, ri, ro, 1.5 * kPi, c);
                quarter(L + W - R, T + H - R, ri, ro, 0, c);
                quarter(L + R, T + H - R, ri, ro, 0.5 * kPi, c);
            } else {
                stroke_geometry(r, m, l, t, radius, sw, segments, c);
            }
        }
    }

    void draw_text(const Text& t, const Xf& m, double alpha) {
        const TextEntry* e = text(t);
        if (!e || !e->tex) return;
        // The texture was made for the current scale, so dividing by it brings the text back to
        // its own pixel size when it is drawn unscaled.
        double tw = e->w / scale, th = e->h / scale;  // the texture in content units
        double l, top;
        if (t.box_w > 0) {
            // Without a box height the text's own height is used for the anchor. In a taller box
            // the text starts at the top edge; only the horizontal place follows the alignment.
            double bh = t.box_h > 0 ? t.box_h : th;
            local_box(t, t.box_w, bh, l, top);
            // A text 120 wide in a box of 200 moves right by 40.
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
        const ImageEntry& e = image(img.path);
        if (e.tex)
            quad(e.tex, nullptr, l, t, img.w, img.h, m, Color{}, alpha, e.opaque);
        else
            quad(checker(), nullptr, l, t, img.w, img.h, m, Color{}, alpha, true);
    }

    void draw_sprite(const Sprite& sp, const Xf& m, double alpha) {
        double w = sp.sheet.frame_w, h = sp.sheet.frame_h;
        double l, t;
        local_box(sp, w, h, l, t);
        const ImageEntry& e = image(sp.sheet.path);
        SDL_Texture* tex = e.tex;
        int tex_w = 0, tex_h = 0;
        if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tex_w, &tex_h);
        // Frame sizes are given for the plain sheet, so the texture size is brought back to it:
        // 256 pixels with kx = 2 count as 128.
        tex_w = int(std::lround(tex_w / e.kx));  // in pixels of the plain sheet
        tex_h = int(std::lround(tex_h / e.ky));
        int fw = sp.sheet.frame_w, fh = sp.sheet.frame_h;
        // Also keeps the divisions below from a zero frame size, and cols and rows at 1 or more.
        if (!tex || fw <= 0 || fh <= 0 || tex_w < fw || tex_h < fh) {
            quad(checker(), nullptr, l, t, w, h, m, Color{}, alpha, true);
            return;
        }
        int cols = tex_w / fw, rows = tex_h / fh;
        // Frames count from 1 and are held to the cells the sheet really has; the inner max keeps
        // the range valid if frame_count is 0. With 4 columns of 32 by 32 frames, frame 6 gives f
        // = 5, column 1, row 1, so src starts at (32, 32).
        int f = std::clamp(sp.frame(), 1, std::max(1, std::min(sp.sheet.frame_count, cols * rows))) - 1;
        SDL_Rect src{(f % cols) * fw, (f / cols) * fh, fw, fh};
        if (e.kx != 1 || e.ky != 1)  // a finer variant of the sheet
            src = {int(std::lround(src.x * e.kx)), int(std::lround(src.y * e.ky)), int(std::lround(fw * e.kx)),
                   int(std::lround(fh * e.ky))};
        quad(tex, &src, l, t, w, h, m, Color{}, alpha, e.opaque);
    }

    void draw(const DisplayObject& o, const Xf& parent, double parent_alpha) {
        if (!o.visible) return;
        double alpha = parent_alpha * std::clamp(o.alpha, 0.0, 1.0);
        // Nothing below can show, since alphas only multiply downwards, so the whole subtree is
        // skipped.
        if (alpha <= 0) return;
        Xf m = parent.then(local_xf(o));
        if (auto* g = dynamic_cast<const Group*>(&o)) {
            // Children are drawn in stored order, so later ones cover earlier ones, and they
            // inherit this group's transform and alpha.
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
        // Reads from the last step to the first: centre to the origin, layer scale, back again,
        // units to pixels, then past the bars. With a content width of 1200 and a layer scale of
        // 0.5, x = 600 stays put and x = 0 moves to 300.
        Xf base = translate(left, top)
                      .then(scaling(scale, scale))
                      .then(translate(cx, cy))
                      .then(scaling(layer_scale, layer_scale))
                      .then(translate(-cx, -cy));
        draw(root, base, alpha);
    }
};

Renderer::Renderer(SDL_Renderer* r, Resources& res) : impl_(std::make_unique<Impl>(r, res)) {
    int w = 0, h = 0;
    // A starting output that fills the window at 800 units high, so 1280 by 640 pixels gives 1600
    // by 800 units. A null renderer, which OffscreenCanvas may pass after a failure, leaves the
    // sizes at 0.
    if (r && SDL_GetRendererOutputSize(r, &w, &h) == 0 && h > 0) set_output(w, h, w * 800.0 / h, 800);
}

Renderer::~Renderer() = default;

// No cache is emptied here: the next draw compares text sizes, the layer target's size and the
// picture variant with the new values.
void Renderer::set_output(int pixel_w, int pixel_h, double content_w, double content_h) {
    impl_->pixel_w = pixel_w;
    impl_->pixel_h = pixel_h;
    impl_->content_w = content_w;
    impl_->content_h = content_h;
    const Letterbox box = letterbox(pixel_w, pixel_h, content_w, content_h);
    impl_->scale = box.scale;
    impl_->left = box.left;
    impl_->top = box.top;
}

void Renderer::draw(const SceneManager& scenes, Color clear) {
    SDL_SetRenderDrawColor(impl_->sdl, clear.r, clear.g, clear.b, clear.a);
    // Clears the whole output, letterbox bars included, before the layers go on in order.
    SDL_RenderClear(impl_->sdl);
    for (const SceneManager::Layer& layer : scenes.layers())
        if (layer.view) impl_->draw_layer(*layer.view, layer.scale, layer.alpha);
    impl_->sweep();
}

// Does not clear first, so the tree is added to what the target already shows.
void Renderer::draw_tree(DisplayObject& root, double scale, double alpha) {
    impl_->draw_layer(root, scale, alpha);
    impl_->sweep();
}

// The finer files are used once the scale reaches from_scale; an empty suffix or a from_scale of 0
// or less turns them off.
void Renderer::set_image_suffix(const std::string& suffix, double from_scale) {
    impl_->suffix = suffix;
    impl_->suffix_from = from_scale;
}

std::size_t Renderer::textures_built() const { return impl_->built; }

// ---- OffscreenCanvas ----

OffscreenCanvas::OffscreenCanvas(int pixel_w, int pixel_h, Resources& res) {
    // No alpha channel: a picture of the screen is opaque, whatever was blended into it.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pixel_w), std::max(1, pixel_h), 32,
                                              SDL_PIXELFORMAT_RGB888);
    if (!surface_) {
        log_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    } else {
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (!sdl_) log_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    renderer_ = std::make_unique<Renderer>(sdl_, res);
    // The short side is 800 content units.
    double w = std::max(1, pixel_w), h = std::max(1, pixel_h);
    // Replaces the output chosen by the Renderer constructor, which fixes the height at 800 even
    // for upright pictures. Here 600 by 1200 pixels give 800 by 1600 units.
    if (w >= h)
        renderer_->set_output(int(w), int(h), w * 800 / h, 800);
    else
        renderer_->set_output(int(w), int(h), 800, h * 800 / w);
}

OffscreenCanvas::~OffscreenCanvas() {
    renderer_.reset();  // its textures belong to the software renderer
    // The software renderer draws straight into surface_, so it goes before the surface.
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::save_png(const std::string& path) const {
    if (!surface_) return false;
    // SDL may hold drawing commands back in a batch; they must reach the surface before its pixels
    // are read directly.
    if (sdl_) SDL_RenderFlush(sdl_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        log_error("cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Color OffscreenCanvas::pixel(int x, int y) const {
    // Outside the picture the alpha is 0, while a real pixel reads as 255 because the surface has
    // no alpha channel, so the two can be told apart.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color{0, 0, 0, 0};
    if (sdl_) SDL_RenderFlush(sdl_);
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Color c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace platform
