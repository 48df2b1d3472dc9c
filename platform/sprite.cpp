/*
 * Works out a sprite's frame from the game clock each time it is asked, so nothing has to advance
 * it. play() turns the paused index into a start time, frame() turns elapsed time into an index,
 * and pause() stores that index again.
 */
#include "platform/sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/resources.h"

namespace platform {

const Sequence* Sprite::find(const std::string& name) const {
    for (const Sequence& s : sequences)
        if (s.name == name) return &s;
    return nullptr;
}

void Sprite::set_sequence(const std::string& name) {
    if (!find(name)) return;
    current_ = name;
    // Selecting the sequence already in use also stops and rewinds it.
    playing_ = false;
    paused_frame_ = 0;
}

void Sprite::play() {
    const Sequence* s = find(current_);
    if (!s || playing_) return;
    // Resumes where it was paused: the clock starts that many frames back.
    double frame_ms = s->count > 0 ? s->time_ms / s->count : 0;
    // With 4 frames in 1000 ms, paused at index 2 and resumed at 5000, the start becomes 4500.
    started_at_ = resources().now() - paused_frame_ * frame_ms;
    playing_ = true;
}

void Sprite::pause() {
    if (!playing_) return;
    const Sequence* s = find(current_);
    // Read while playing_ is still true; afterwards frame() would return the old paused index.
    int f = frame();
    paused_frame_ = s ? f - s->start : 0;
    playing_ = false;
}

int Sprite::frame() const {
    const Sequence* s = find(current_);
    if (!s || s->count <= 0) return 1;
    int index = paused_frame_;
    if (playing_) {
        double frame_ms = s->time_ms / s->count;
        double elapsed = std::max(0.0, resources().now() - started_at_);
        long long n = frame_ms > 0 ? static_cast<long long>(std::floor(elapsed / frame_ms)) : 0;
        // With start 5, 4 frames and 250 ms each, 1300 ms gives n = 5: frame 6 when endless, frame
        // 8 when played once.
        if (s->loop_count > 0 && n >= static_cast<long long>(s->count) * s->loop_count)
            index = s->count - 1;  // played out: stays on the last frame
        else
            index = static_cast<int>(n % s->count);
    }
    return s->start + std::clamp(index, 0, s->count - 1);
}

Sprite* new_sprite(Group& parent, const ImageSheet& sheet, std::vector<Sequence> sequences, double x, double y) {
    auto sp = std::make_unique<Sprite>();
    sp->sheet = sheet;
    sp->sequences = std::move(sequences);
    sp->x = x;
    sp->y = y;
    // Needs the sequences in place, since unknown names are ignored; the sprite then waits for
    // play().
    if (!sp->sequences.empty()) sp->set_sequence(sp->sequences.front().name);
    return parent.add(std::move(sp));
}

}  // namespace platform
