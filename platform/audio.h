#pragma once
// Numbered sound channels 1..8. Completions are delivered on the main
// thread by poll(), never from inside play() or stop(). A sound stays
// loaded while any channel plays it, whoever loaded it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Sound {
    virtual ~Sound() = default;
    std::string path;
};
using SoundPtr = std::shared_ptr<Sound>;

// completed: true when the sound played to its end, false when it was stopped.
using SoundDone = std::function<void(bool completed)>;

constexpr int kChannels = 8;

class Audio {
public:
    virtual ~Audio() = default;
    // Null (and logged) when the file cannot be loaded.
    virtual SoundPtr load_sound(const std::string& path) = 0;
    virtual SoundPtr load_stream(const std::string& path) = 0;
    // loops: 0 once, -1 without end, n: n more times. A null sound plays nothing
    // and completes never. Playing on a busy channel stops what played there first.
    virtual void play(int channel, const SoundPtr& sound, int loops = 0, int fade_in_ms = 0,
                      SoundDone on_complete = {}) = 0;
    virtual void stop(int channel) = 0;
    virtual void stop_all() = 0;
    virtual void set_volume(int channel, double volume) = 0;  // 0..1
    virtual double volume(int channel) const = 0;
    virtual bool playing(int channel) const = 0;
    // Delivers the completions recorded since the last call.
    virtual void poll() = 0;
    // A minimised app falls silent and picks up where it was when restored.
    virtual void pause_all() {}
    virtual void resume_all() {}
    // True when no sound device could be opened: everything plays, unheard.
    virtual bool silent() const { return false; }
    std::function<void()> after_each;  // after each completion callback
};

// SDL_mixer on the default device. Falls back to silence when there is none,
// and says nothing of it: the sound library's own messages are held back too.
std::unique_ptr<Audio> make_mixer_audio(const std::string& asset_root);

// What a test sees: every call, in order. Nothing is heard; a sound "plays"
// until the test finishes it (finish) or something stops it.
struct AudioCall {
    std::string op;  // "play", "stop", "stop_all", "volume"
    int channel = 0;
    std::string path;
    int loops = 0;
    int fade_in_ms = 0;
    double volume = 0;
    double at_ms = 0;  // game time of the call
};

class RecordingAudio : public Audio {
public:
    explicit RecordingAudio(std::string asset_root, std::function<double()> clock = {});
    SoundPtr load_sound(const std::string& path) override;
    SoundPtr load_stream(const std::string& path) override;
    void play(int channel, const SoundPtr& sound, int loops, int fade_in_ms, SoundDone on_complete) override;
    void stop(int channel) override;
    void stop_all() override;
    void set_volume(int channel, double volume) override;
    double volume(int channel) const override;
    bool playing(int channel) const override;
    void poll() override;

    // Test side.
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clear_calls() { calls_.clear(); }
    // The calls on one channel, stop_all included (it stops every channel).
    std::vector<AudioCall> calls_on(int channel) const;
    // The sound on `channel` reaches its end (completion queued for poll()).
    void finish(int channel);
    std::string playing_path(int channel) const;
    SoundPtr playing_sound(int channel) const;

private:
    struct Slot {
        SoundPtr sound;
        SoundDone done;
        double volume = 1;
    };
    Slot slots_[kChannels + 1];
    std::vector<std::pair<SoundDone, bool>> due_;
    std::vector<AudioCall> calls_;
    std::string root_;
    std::function<double()> clock_;
    void record(AudioCall c);
    void end(int channel, bool completed);
};

}  // namespace platform
