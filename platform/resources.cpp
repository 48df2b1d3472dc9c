/*
 * Loads images and fonts on first request and keeps each result, failures included, until the
 * Resources object is destroyed. image_size() and measure() go through image() and font(), so
 * measuring fills the same caches that callers draw from. The pointers handed out stay owned by
 * the caches and must not be freed by callers. resources() returns the set registered with
 * set_resources(), or a fallback when there is none.
 */
#include "platform/resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <tuple>

#include "platform/log.h"

namespace platform {

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSystemFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

Resources* g_resources = nullptr;

}  // namespace

struct Resources::Impl {
    std::map<std::string, SDL_Surface*> images;  // null: the file could not be read
    std::map<std::tuple<std::string, bool, int>, TTF_Font*> fonts;
    std::set<std::string> font_failures;  // logged once each
    bool ttf_started = false;

    bool start_ttf() {
        if (ttf_started) return true;
        // TTF_Init counts its callers; each Resources pairs its own with a TTF_Quit.
        if (TTF_Init() != 0) {
            log_error(std::string("cannot start the font library: ") + TTF_GetError());
            return false;
        }
        // Set only on success, so the destructor calls TTF_Quit only for a start that worked.
        ttf_started = true;
        return true;
    }
};

Resources::Resources(std::string asset_root) : impl_(std::make_unique<Impl>()), root_(std::move(asset_root)) {}

Resources::~Resources() {
    for (auto& [key, s] : impl_->images)
        if (s) SDL_FreeSurface(s);
    std::set<TTF_Font*> open;  // a stand-in face is cached under two keys
    for (auto& [key, f] : impl_->fonts)
        if (f) open.insert(f);
    for (TTF_Font* f : open) TTF_CloseFont(f);
    if (impl_->ttf_started) TTF_Quit();
    // Another set may have been registered since; that one must stay in place.
    if (g_resources == this) g_resources = nullptr;
}

std::string Resources::full_path(const std::string& relative) const {
    // With root "assets", "a.png" becomes "assets/a.png"; "/tmp/a.png" is returned unchanged.
    if (relative.empty() || relative[0] == '/' || root_.empty()) return relative;
    return root_ + "/" + relative;
}

SDL_Surface* Resources::image(const std::string& path, bool quiet) {
    auto it = impl_->images.find(path);
    if (it != impl_->images.end()) return it->second;
    SDL_Surface* s = IMG_Load(full_path(path).c_str());
    if (!s && !quiet) log_error("missing image " + path + ": " + IMG_GetError());
    // A null is stored too, so later calls for this path return it without reading the disk again.
    impl_->images[path] = s;
    return s;
}

bool Resources::image_size(const std::string& path, int& w, int& h) {
    SDL_Surface* s = image(path);
    if (!s) return false;
    w = s->w;
    h = s->h;
    return true;
}

TTF_Font* Resources::font(const std::string& file, bool bold, int px) {
    // Raised before the key is built, so sizes 0 and 1 share one entry.
    if (px < 1) px = 1;
    auto key = std::make_tuple(file, bold, px);
    auto it = impl_->fonts.find(key);
    if (it != impl_->fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    if (impl_->start_ttf()) {
        std::string path = file.empty() ? (bold ? kSystemFontBold : kSystemFont) : full_path(file);
        f = TTF_OpenFont(path.c_str(), px);
        if (!f && !file.empty() && !impl_->font_failures.count(file)) {
            log_error("missing font " + file + ": " + TTF_GetError() + "; the system font stands in");
            impl_->font_failures.insert(file);
        }
        // Goes one level deep, because the inner call has an empty file name. It caches the system
        // face under its own key, and the same pointer is stored again under this key below.
        if (!f && !file.empty()) f = font("", bold, px);  // a text is never lost for want of its face
        else if (!f && !impl_->font_failures.count(path)) {
            log_error("missing system font " + path + ": " + TTF_GetError());
            impl_->font_failures.insert(path);
        }
        // A font file has one face: bold is drawn by the library.
        if (f && bold && !file.empty() && !impl_->font_failures.count(file)) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    impl_->fonts[key] = f;
    return f;
}

bool Resources::measure(const std::string& file, bool bold, int px, const std::string& text, int& w, int& h) {
    TTF_Font* f = font(file, bold, px);
    // Zeroed before the font check, so a caller that ignores the result reads 0 by 0.
    w = h = 0;
    if (!f) return false;
    // An empty line has no width but still takes up the height of its font.
    if (text.empty()) {
        h = TTF_FontHeight(f);
        return true;
    }
    return TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0;
}

Resources& resources() {
    if (!g_resources) {
        // Nothing set yet (a tool or test without an app): assets from the working folder.
        static Resources fallback(".");
        return fallback;
    }
    return *g_resources;
}

// Ownership stays with the caller; null brings back the fallback.
void set_resources(Resources* r) { g_resources = r; }

}  // namespace platform
