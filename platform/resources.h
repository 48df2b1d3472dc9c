#pragma once
// Where assets live and what they measure. Images are decoded once and kept
// (as surfaces) for the whole run; fonts are opened once per file and size.
#include <memory>
#include <string>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class Resources {
public:
    explicit Resources(std::string asset_root);
    ~Resources();
    const std::string& root() const { return root_; }
    std::string full_path(const std::string& relative) const;

    // Null when the file cannot be read (logged once per path, unless `quiet`:
    // a probe for an optional variant).
    SDL_Surface* image(const std::string& path, bool quiet = false);
    // Natural size; false when missing.
    bool image_size(const std::string& path, int& w, int& h);
    // The font file (relative) or the system font when `file` is empty; size in pixels.
    TTF_Font* font(const std::string& file, bool bold, int px);
    // Width and height of one line of text in pixels at `px`.
    bool measure(const std::string& file, bool bold, int px, const std::string& text, int& w, int& h);
    // Game time for derived animation (sprites); set by the app.
    double now() const { return now_; }
    void set_now(double t) { now_ = t; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string root_;
    double now_ = 0;
};

// The one set of resources of the running app (set by App's constructor).
Resources& resources();
void set_resources(Resources* r);

}  // namespace platform
