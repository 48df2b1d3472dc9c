/*
 * Keeps the state of the sound channels without making a sound: each channel has its current
 * sound, completion handler and volume. Play, stop and volume calls are logged with the clock's
 * time. When a sound is stopped, replaced or finished, its handler moves from the channel to a due
 * list, and poll() runs that list later, so no handler runs inside play() or stop().
 */
#include <cmath>
#include <filesystem>

#include "platform/audio.h"
#include "platform/log.h"

namespace platform {
namespace {

bool valid_channel(int channel, const char* op) {
    // Slot 0 exists in the array but belongs to no channel, so 0 is refused just as 9 is.
    if (channel >= 1 && channel <= kChannels) return true;
    log_error(std::string("audio: ") + op + ": no channel " + std::to_string(channel));
    return false;
}

double clamp_volume(double v) { return v >= 0 ? (v <= 1 ? v : 1) : 0; }  // NaN reads as 0

}  // namespace

RecordingAudio::RecordingAudio(std::string asset_root, std::function<double()> clock)
    : root_(std::move(asset_root)), clock_(std::move(clock)) {}

SoundPtr RecordingAudio::load_sound(const std::string& path) {
    // With the error code, a file system error reads as "no such file" instead of throwing.
    std::error_code ec;
    const std::filesystem::path full = root_.empty() ? std::filesystem::path(path) : std::filesystem::path(root_) / path;
    if (!std::filesystem::is_regular_file(full, ec)) {
        log_error("audio: cannot load " + full.string());
        return nullptr;
    }
    auto s = std::make_shared<Sound>();
    s->path = path;
    return s;
}

SoundPtr RecordingAudio::load_stream(const std::string& path) { return load_sound(path); }

void RecordingAudio::record(AudioCall c) {
    // Replaces the 0 the callers pass; without a clock it stays 0.
    c.at_ms = clock_ ? clock_() : 0;
    calls_.push_back(std::move(c));
}

void RecordingAudio::end(int channel, bool completed) {
    Slot& s = slots_[channel];
    // An idle channel queues nothing, so finish() after stop() cannot report the same sound twice.
    // The volume is left alone and carries over to the next sound.
    if (!s.sound) return;
    if (s.done) due_.emplace_back(std::move(s.done), completed);
    s.sound.reset();
    s.done = {};
}

void RecordingAudio::play(int channel, const SoundPtr& sound, int loops, int fade_in_ms, SoundDone on_complete) {
    if (!valid_channel(channel, "play") || !sound) return;
    // Must come before the new handler is stored, or the old one would be overwritten and never
    // reported.
    end(channel, false);  // whatever played there is stopped
    Slot& s = slots_[channel];
    record({"play", channel, sound->path, loops, fade_in_ms, s.volume, 0});
    s.sound = sound;
    s.done = std::move(on_complete);
}

void RecordingAudio::stop(int channel) {
    if (!valid_channel(channel, "stop")) return;
    // Logged even when the channel is idle.
    record({"stop", channel, "", 0, 0, slots_[channel].volume, 0});
    end(channel, false);
}

void RecordingAudio::stop_all() {
    record({"stop_all", 0, "", 0, 0, 0, 0});
    for (int ch = 1; ch <= kChannels; ++ch) end(ch, false);
}

void RecordingAudio::set_volume(int channel, double volume) {
    if (!valid_channel(channel, "volume")) return;
    // The log gets the clamped value: 1.5 is recorded as 1.
    slots_[channel].volume = clamp_volume(volume);
    record({"volume", channel, "", 0, 0, slots_[channel].volume, 0});
}

double RecordingAudio::volume(int channel) const {
    return channel >= 1 && channel <= kChannels ? slots_[channel].volume : 0;
}

bool RecordingAudio::playing(int channel) const {
    return channel >= 1 && channel <= kChannels && slots_[channel].sound != nullptr;
}

void RecordingAudio::poll() {
    // Callbacks may play or stop again; what they cause waits for the next poll.
    auto due = std::move(due_);
    due_.clear();
    for (auto& [done, completed] : due) {
        done(completed);
        if (after_each) after_each();
    }
}

std::vector<AudioCall> RecordingAudio::calls_on(int channel) const {
    std::vector<AudioCall> out;
    for (const auto& c : calls_)
        if (c.channel == channel || c.op == "stop_all") out.push_back(c);
    return out;
}

void RecordingAudio::finish(int channel) {
    // Ends the sound whatever its loop count, even -1.
    if (channel >= 1 && channel <= kChannels) end(channel, true);
}

std::string RecordingAudio::playing_path(int channel) const {
    const SoundPtr s = playing_sound(channel);
    return s ? s->path : std::string();
}

SoundPtr RecordingAudio::playing_sound(int channel) const {
    return channel >= 1 && channel <= kChannels ? slots_[channel].sound : nullptr;
}

}  // namespace platform
