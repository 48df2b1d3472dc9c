#pragma once
// Image sheets of equal frames and sprites that play named sequences of them.
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

// One image cut into `frame_count` frames of frame_w x frame_h, left to right,
// then top to bottom.
struct ImageSheet {
    std::string path;
    int frame_w = 0, frame_h = 0;
    int frame_count = 1;
};

struct Sequence {
    std::string name;
    int start = 1;          // first frame, 1-based
    int count = 1;          // frames, played forwards
    double time_ms = 1000;  // for the whole sequence
    int loop_count = 0;     // 0 = without end; n = n times then stop on the last frame
};

// The frame shown is derived from game time, so sprites need no ticking.
class Sprite : public DisplayObject {
public:
    const char* kind() const override { return "sprite"; }
    ImageSheet sheet;
    std::vector<Sequence> sequences;
    // Selects a sequence (at its first frame, paused until play()). Unknown names are ignored.
    void set_sequence(const std::string& name);
    void play();
    void pause();
    const std::string& sequence() const { return current_; }
    bool playing() const { return playing_; }
    // 1-based frame of the sheet shown now.
    int frame() const;
    double width() const override { return sheet.frame_w; }
    double height() const override { return sheet.frame_h; }

private:
    const Sequence* find(const std::string& name) const;
    std::string current_;
    bool playing_ = false;
    double started_at_ = 0;  // game time of play()
    int paused_frame_ = 0;   // index in the sequence while paused
};

Sprite* new_sprite(Group& parent, const ImageSheet& sheet, std::vector<Sequence> sequences, double x = 0,
                   double y = 0);

}  // namespace platform
