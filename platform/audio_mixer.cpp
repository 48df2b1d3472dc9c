// The sound channels on SDL_mixer. Our channels 1..8 are mixer channels
// 1..8 (0 stays unused). The mixer reports a finished channel on its own
// thread; that only sets a bit, and poll() on the main thread turns the
// bits into completion callbacks.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>

#include "platform/audio.h"
#include "platform/log.h"

namespace platform {
namespace {

std::atomic<unsigned> g_finished{0};  // bit n: mixer channel n ended by itself or by a halt

void on_channel_finished(int channel) {  // audio thread
    if (channel >= 1 && channel <= kChannels) g_finished.fetch_or(1u << channel);
}

bool take_finished(int channel) { return (g_finished.fetch_and(~(1u << channel)) & (1u << channel)) != 0; }

struct ChunkSound : Sound {
    Mix_Chunk* chunk = nullptr;
    ~ChunkSound() override { Mix_FreeChunk(chunk); }
};

bool valid_channel(int channel, const char* op) {
    if (channel >= 1 && channel <= kChannels) return true;
    log_error(std::string("audio: ") + op + ": no channel " + std::to_string(channel));
    return false;
}

double clamp_volume(double v) { return v >= 0 ? (v <= 1 ? v : 1) : 0; }

class MixerAudio : public Audio {
public:
    explicit MixerAudio(std::string root) : root_(std::move(root)) {
        // Where there is no device the sound library explains at length on
        // stderr; the caller says it in one line instead.
        capture_stderr([this] {
            if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
                if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
                own_subsystem_ = true;
            }
            Mix_Init(MIX_INIT_MP3);
            open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        });
        if (!open_) return;
        Mix_AllocateChannels(kChannels + 1);
        g_finished = 0;
        Mix_ChannelFinished(on_channel_finished);
    }

    ~MixerAudio() override {
        if (open_) {
            Mix_ChannelFinished(nullptr);
            Mix_HaltChannel(-1);
            for (auto& s : slots_) s = Slot{};
            Mix_CloseAudio();  // sounds still held elsewhere free their data later; the mixer allows that
        }
        Mix_Quit();
        if (own_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SoundPtr load_sound(const std::string& path) override { return load(path); }
    SoundPtr load_stream(const std::string& path) override { return load(path); }

    void play(int channel, const SoundPtr& sound, int loops, int fade_in_ms, SoundDone on_complete) override {
        if (!valid_channel(channel, "play") || !sound || !open_) return;
        auto* chunk = dynamic_cast<ChunkSound*>(sound.get());
        if (!chunk) {
            log_error("audio: play: not a mixer sound: " + sound->path);
            return;
        }
        end(channel);
        const int r = fade_in_ms > 0 ? Mix_FadeInChannel(channel, chunk->chunk, loops, fade_in_ms)
                                     : Mix_PlayChannel(channel, chunk->chunk, loops);
        if (r < 0) {
            log_error("audio: cannot play " + sound->path + ": " + Mix_GetError());
            return;
        }
        slots_[channel] = Slot{sound, std::move(on_complete)};
    }

    void stop(int channel) override {
        if (valid_channel(channel, "stop")) end(channel);
    }

    void stop_all() override {
        for (int ch = 1; ch <= kChannels; ++ch) end(ch);
    }

    void set_volume(int channel, double volume) override {
        if (!valid_channel(channel, "volume")) return;
        volumes_[channel] = clamp_volume(volume);
        if (open_) Mix_Volume(channel, static_cast<int>(std::lround(volumes_[channel] * MIX_MAX_VOLUME)));
    }

    double volume(int channel) const override {
        return channel >= 1 && channel <= kChannels ? volumes_[channel] : 0;
    }

    bool playing(int channel) const override {
        return channel >= 1 && channel <= kChannels && slots_[channel].sound != nullptr;
    }

    void pause_all() override {
        if (open_) Mix_Pause(-1);
    }

    void resume_all() override {
        if (open_) Mix_Resume(-1);
    }

    bool silent() const override { return !open_; }

    void poll() override {
        for (int ch = 1; ch <= kChannels; ++ch) {
            if (slots_[ch].sound && take_finished(ch)) queue(ch, true);
        }
        auto due = std::move(due_);
        due_.clear();
        for (auto& [done, completed] : due) {
            done(completed);
            if (after_each) after_each();
        }
    }

private:
    struct Slot {
        SoundPtr sound;  // keeps the chunk loaded until the completion is delivered
        SoundDone done;
    };

    SoundPtr load(const std::string& path) {
        if (auto it = cache_.find(path); it != cache_.end()) {
            if (SoundPtr s = it->second.lock()) return s;
        }
        const std::filesystem::path full =
            root_.empty() ? std::filesystem::path(path) : std::filesystem::path(root_) / path;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(full, ec)) {
            log_error("audio: cannot load " + full.string());
            return nullptr;
        }
        if (!open_) {  // silent: a sound that plays nothing
            auto s = std::make_shared<Sound>();
            s->path = path;
            return s;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());  // .wav and .mp3 alike
        if (!chunk) {
            log_error("audio: cannot load " + full.string() + ": " + Mix_GetError());
            return nullptr;
        }
        auto s = std::make_shared<ChunkSound>();
        s->path = path;
        s->chunk = chunk;
        cache_[path] = s;
        return s;
    }

    // Ends whatever plays on the channel. It counts as completed only when the
    // mixer had already finished it by itself before we asked.
    void end(int channel) {
        if (!slots_[channel].sound) return;
        bool completed = take_finished(channel);
        if (!completed) {
            Mix_HaltChannel(channel);  // reports the halt synchronously: drop that report
            take_finished(channel);
        }
        queue(channel, completed);
    }

    void queue(int channel, bool completed) {
        Slot& s = slots_[channel];
        if (s.done) due_.emplace_back(std::move(s.done), completed);
        s = Slot{};
    }

    std::string root_;
    bool open_ = false;
    bool own_subsystem_ = false;
    Slot slots_[kChannels + 1];
    double volumes_[kChannels + 1] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::map<std::string, std::weak_ptr<Sound>> cache_;
    std::vector<std::pair<SoundDone, bool>> due_;
};

}  // namespace

std::unique_ptr<Audio> make_mixer_audio(const std::string& asset_root) {
    return std::make_unique<MixerAudio>(asset_root);
}

}  // namespace platform
