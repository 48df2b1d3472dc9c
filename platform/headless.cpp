/*
 * Drives an App from code: touches, keys and frames go in, and results are read from the current
 * scene's view or from the save files on disk. Time moves only through advance and frames. Lookups
 * start from the scene current at the time of the call and give null when there is none.
 */
#include "platform/headless.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace platform {

namespace {

// mkdtemp fills in the X's in place, so tmpl then holds the real name; the path is empty on
// failure.
std::filesystem::path make_temp_folder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tf-docs-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

// The walk cannot be stopped early, so once found is set the remaining visits do nothing. Hidden
// objects and non-buttons sharing the name are passed over.
Button* find_button(DisplayObject& root, const std::string& name) {
    Button* found = nullptr;
    for_each(root, [&](DisplayObject& obj) {
        if (found || obj.name != name) return;
        if (auto* b = dynamic_cast<Button*>(&obj); b && b->visible_on_stage()) found = b;
    });
    return found;
}

}  // namespace

Headless::Headless(HeadlessOptions o) {
    documents_ = o.documents;
    if (documents_.empty()) {
        documents_ = make_temp_folder();
        // Marks the folder for removal in the destructor; one given by the caller is never
        // deleted.
        own_documents_ = true;
    }
    AppOptions a;
    a.headless = true;
    // audio() casts to RecordingAudio unchecked and relies on this.
    a.recording_audio = true;
    a.window_w = o.window_w;
    a.window_h = o.window_h;
    a.documents = documents_;
    a.assets = o.assets;
    a.environment = o.environment;
    a.seed = o.seed;
    a.store_url = "https://example.invalid/store";
    app_ = std::make_unique<App>(a);
}

Headless::~Headless() {
    // The app goes before its folder, so nothing it does while closing meets a deleted one.
    app_.reset();
    if (own_documents_ && !documents_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(documents_, ec);
    }
}

RecordingAudio& Headless::audio() { return static_cast<RecordingAudio&>(app_->audio()); }

// With 40 ms frames, advance(100) runs two and leaves 20 owed; advance(20) then runs one. The
// tolerance keeps rounding from losing a frame and can leave a tiny negative debt, cleared at the
// end.
void Headless::advance(double ms) {
    owed_ms_ += ms;
    const double f = app_->frame_ms();
    while (owed_ms_ >= f - 1e-6) {
        app_->frame();
        owed_ms_ -= f;
    }
    if (owed_ms_ < 0) owed_ms_ = 0;
}

void Headless::frames(int n) {
    for (int i = 0; i < n; ++i) app_->frame();
}

void Headless::tap(double x, double y) {
    app_->touch(TouchPhase::Began, 0, x, y);
    app_->touch(TouchPhase::Ended, 0, x, y);
}

// True means a button was found and its centre tapped, not that it reacted.
bool Headless::press(const std::string& button_name) {
    Button* b = button(button_name);
    if (!b) return false;
    Bounds r = b->stage_bounds();
    tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return true;
}

bool Headless::key(const std::string& name, bool down, bool repeat) {
    return app_->key(KeyEvent{name, down, repeat});
}

std::string Headless::scene() const { return app_->scenes().current_name(); }

DisplayObject* Headless::find(const std::string& name) const {
    Scene* s = app_->scenes().current();
    return s ? find_by_name(s->view(), name) : nullptr;
}

Text* Headless::find_text(const std::string& text) const {
    Scene* s = app_->scenes().current();
    // Qualified because the member of the same name hides the free function.
    return s ? platform::find_text(s->view(), text) : nullptr;
}

Button* Headless::button(const std::string& name) const {
    Scene* s = app_->scenes().current();
    return s ? find_button(s->view(), name) : nullptr;
}

Json Headless::save_file(const std::string& cabinet) const {
    std::ifstream in(documents_ / (cabinet + ".txt"));
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    Json j = Json::parse(ss.str(), nullptr, false);
    return j.is_discarded() ? Json(nullptr) : j;
}

// The content is not checked, so a damaged save can be set up too.
void Headless::write_save_file(const std::string& cabinet, const std::string& content) const {
    std::ofstream out(documents_ / (cabinet + ".txt"), std::ios::trunc);
    out << content;
}

}  // namespace platform
