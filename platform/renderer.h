#pragma once
// Draws the stage with an SDL renderer, scaled from content units to pixels.
// Textures (images, text runs) are cached and rebuilt only when what they
// show changes.
#include <memory>
#include <string>

#include "platform/color.h"
#include "platform/scene.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class Resources;

class Renderer {
public:
    // Draws into a window's renderer or a software renderer; pixel size given.
    Renderer(SDL_Renderer* r, Resources& res);
    ~Renderer();
    void set_output(int pixel_w, int pixel_h, double content_w, double content_h);
    // From `from_scale` pixels per content unit on, a picture "x.png" is drawn
    // from "x<suffix>.png" where that file exists (same size on the screen).
    void set_image_suffix(const std::string& suffix, double from_scale);
    // Clears, then draws every layer of the scenes. Presenting is the caller's.
    void draw(const SceneManager& scenes, Color clear = {0, 0, 0, 255});
    // One tree, scaled about the centre of the content area and faded as a whole.
    void draw_tree(DisplayObject& root, double scale = 1, double alpha = 1);
    // Textures built so far (a test checks that a second frame builds none).
    std::size_t textures_built() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A surface-backed software renderer for pictures and headless drawing.
class OffscreenCanvas {
public:
    OffscreenCanvas(int pixel_w, int pixel_h, Resources& res);
    ~OffscreenCanvas();
    Renderer& renderer() { return *renderer_; }
    SDL_Surface* surface() const { return surface_; }
    bool save_png(const std::string& path) const;
    Color pixel(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform
