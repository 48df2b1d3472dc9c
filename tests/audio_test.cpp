#include "platform/audio.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/log.h"
#include "temp_folder.h"

using platform::AudioCall;
using platform::RecordingAudio;
using platform::SoundPtr;
namespace fs = std::filesystem;

namespace {

// A short 16-bit mono tone, so the mixer has a real file to decode.
void write_wav(const fs::path& p, int samples) {
    // Canonical 44-byte PCM header, then the samples. The RIFF size counts what follows it, so 10
    // samples give 36 + 20 = 56. Integers are written in the host's byte order, which matches the
    // format on a little-endian machine.
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // Chunk length 16, PCM, one channel, 22050 samples a second, 44100 bytes a second (22050 * 2),
    // 2 bytes a frame, 16 bits a sample.
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    out << "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
}

struct Completions {
    std::vector<std::string> seen;
    platform::SoundDone as(const std::string& name) {
        // The handler keeps a pointer to this record and its own copy of the name, so the record
        // must stay in place while polls are still to come.
        return [this, name](bool completed) { seen.push_back(name + (completed ? ":done" : ":stopped")); };
    }
};

class RecordingAudioTest : public ::testing::Test {
protected:
    // Declared ahead of audio, whose initialiser uses the folder's path and whose calls read the
    // clock.
    TempFolder root;
    double clock = 0;
    RecordingAudio audio{root.path.string(), [this] { return clock; }};
    Completions c;
    SoundPtr click, music;
    void SetUp() override {
        write_wav(root.path / "fx/button.wav", 10);
        write_wav(root.path / "fx/music.mp3", 10);  // the recording backend only checks the file is there
        click = audio.load_sound("fx/button.wav");
        music = audio.load_stream("fx/music.mp3");
        ASSERT_TRUE(click && music);
    }
};

TEST_F(RecordingAudioTest, CompletionsArriveOnlyInPoll) {
    int after_each = 0;
    audio.after_each = [&] { after_each++; };
    audio.play(6, click, 0, 0, c.as("click"));
    audio.play(7, music, -1, 5000, c.as("music1"));
    audio.play(7, music, -1, 5000, c.as("music2"));  // replaces: the first is stopped
    audio.play(1, click, 2, 0, c.as("crowd"));
    audio.finish(6);
    audio.stop(1);
    EXPECT_TRUE(c.seen.empty());  // never from inside play, stop or finish
    EXPECT_FALSE(audio.playing(6));
    EXPECT_TRUE(audio.playing(7));

    audio.poll();
    // The order is that in which the sounds ended, not that of the channels: music1 ended when
    // music2 replaced it, before finish(6) and stop(1).
    EXPECT_EQ(c.seen, (std::vector<std::string>{"music1:stopped", "click:done", "crowd:stopped"}));
    EXPECT_EQ(after_each, 3);

    // A callback that plays again: that play's own end waits for the next poll.
    c.seen.clear();
    audio.play(6, click, 0, 0, [&](bool) {
        c.seen.push_back("again");
        // The nested play and stop_all queue two more ends while poll is running. That poll must
        // leave them alone, or a handler that replays its sound could keep it busy without end.
        audio.play(6, click, 0, 0, c.as("second"));
        audio.stop_all();
    });
    audio.finish(6);
    audio.poll();
    EXPECT_EQ(c.seen, (std::vector<std::string>{"again"}));
    audio.poll();
    EXPECT_EQ(c.seen, (std::vector<std::string>{"again", "second:stopped", "music2:stopped"}));
    audio.poll();
    EXPECT_EQ(c.seen.size(), 3u);
}

TEST_F(RecordingAudioTest, RecordsEveryCallWithGameTime) {
    clock = 100;
    audio.set_volume(7, 0.5);
    audio.play(7, music, -1, 5000, {});
    clock = 250;
    audio.stop(7);
    audio.stop_all();
    const auto& calls = audio.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, "volume");
    EXPECT_EQ(calls[1].op, "play");
    EXPECT_EQ(calls[1].path, "fx/music.mp3");
    EXPECT_EQ(calls[1].loops, -1);
    EXPECT_EQ(calls[1].fade_in_ms, 5000);
    EXPECT_EQ(calls[1].volume, 0.5);
    EXPECT_EQ(calls[1].at_ms, 100);
    EXPECT_EQ(calls[2].op, "stop");
    EXPECT_EQ(calls[2].at_ms, 250);
    EXPECT_EQ(calls[3].op, "stop_all");
    // Channel 7 has volume, play, stop and stop_all; channel 6 has only the stop_all.
    EXPECT_EQ(audio.calls_on(7).size(), 4u);  // stop_all counts for every channel
    EXPECT_EQ(audio.calls_on(6).size(), 1u);

    // Volume: 1 by default, clamped to 0..1.
    for (auto [in, out] : std::vector<std::pair<double, double>>{{-1, 0}, {0.25, 0.25}, {3, 1}, {NAN, 0}}) {
        audio.set_volume(2, in);
        EXPECT_EQ(audio.volume(2), out) << in;
    }
    EXPECT_EQ(audio.volume(3), 1);
}

TEST_F(RecordingAudioTest, BadChannelsMissingFilesAndNullSoundsDoNothing) {
    std::vector<std::string> logged;
    platform::set_log_sink([&](const std::string&, const std::string& m) { logged.push_back(m); });
    for (int ch : {0, 9, -1}) {
        audio.play(ch, click, 0, 0, c.as("bad"));
        audio.stop(ch);
        audio.set_volume(ch, 0.5);
        audio.finish(ch);
        EXPECT_FALSE(audio.playing(ch));
    }
    // Three lines for each of the three bad channels, though five calls are made on each. The two
    // missing files then bring the total to 11.
    EXPECT_EQ(logged.size(), 9u);
    EXPECT_EQ(audio.load_sound("fx/missing.wav"), nullptr);
    EXPECT_EQ(audio.load_stream("fx/missing.mp3"), nullptr);
    EXPECT_EQ(logged.size(), 11u);
    // The sink refers to the local vector, so it is taken out before that goes out of scope.
    platform::set_log_sink({});

    audio.play(3, nullptr, 0, 0, c.as("null"));
    EXPECT_FALSE(audio.playing(3));
    audio.finish(3);
    audio.stop_all();
    audio.poll();
    EXPECT_TRUE(c.seen.empty());
    ASSERT_EQ(audio.calls().size(), 1u);  // only stop_all
}

TEST_F(RecordingAudioTest, SoundStaysLoadedWhileItPlays) {
    // A weak pointer watches the sound without keeping it loaded; after the reset below only the
    // audio can be holding it.
    std::weak_ptr<platform::Sound> watch = music;
    audio.play(7, music, -1, 5000, {});
    music.reset();  // the screen that loaded it is gone
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(audio.playing_path(7), "fx/music.mp3");
    EXPECT_EQ(audio.playing_sound(7)->path, "fx/music.mp3");
    audio.stop(7);
    audio.poll();
    EXPECT_TRUE(watch.expired());
}

class MixerAudioTest : public ::testing::Test {
protected:
    // The final 0 keeps a driver already chosen in the environment; otherwise SDL's dummy driver
    // lets the mixer run without hardware.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(MixerAudioTest, PlaysStopsAndKeepsSoundsLoaded) {
    TempFolder root;
    write_wav(root.path / "fx/tone.wav", 22050 * 5);  // long enough not to end during the test
    auto audio = platform::make_mixer_audio(root.path.string());
    Completions c;
    int after_each = 0;
    audio->after_each = [&] { after_each++; };

    std::weak_ptr<platform::Sound> watch;
    {
        SoundPtr tone = audio->load_sound("fx/tone.wav");
        ASSERT_TRUE(tone);
        EXPECT_EQ(tone->path, "fx/tone.wav");
        EXPECT_EQ(audio->load_stream("fx/tone.wav"), tone);  // one copy while anyone holds it
        watch = tone;
        audio->set_volume(7, 0.5);
        audio->play(7, tone, -1, 100, c.as("music"));
        audio->play(2, tone, 0, 0, c.as("kick1"));
        audio->play(2, tone, 0, 0, c.as("kick2"));
    }
    EXPECT_EQ(audio->load_sound("fx/none.wav"), nullptr);
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(audio->playing(7));
    EXPECT_EQ(audio->volume(7), 0.5);
    EXPECT_TRUE(c.seen.empty());

    audio->poll();
    EXPECT_EQ(c.seen, (std::vector<std::string>{"kick1:stopped"}));
    audio->stop(7);
    audio->stop_all();
    EXPECT_EQ(c.seen.size(), 1u);
    audio->poll();
    // stop(7) has already ended the music, so stop_all adds only kick2 and the music is not
    // reported twice.
    EXPECT_EQ(c.seen, (std::vector<std::string>{"kick1:stopped", "music:stopped", "kick2:stopped"}));
    EXPECT_EQ(after_each, 3);
    EXPECT_FALSE(audio->playing(2));
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(audio->silent());
}

// Fault mended: where no sound device could be opened the sound library
// printed its own lines on every start. The mixer now says nothing at all,
// tells that it is silent (the game says so in one line) and plays on unheard.
TEST_F(MixerAudioTest, NoSoundDeviceIsSilentAndSaysNothing) {
    TempFolder root;
    write_wav(root.path / "fx/tone.wav", 2205);
    // ALSA on a device that is not there, as on a machine with no sound card.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "tf_no_such_device", 1);
    std::vector<std::string> logged;
    platform::set_log_sink([&](const std::string&, const std::string& m) { logged.push_back(m); });
    std::unique_ptr<platform::Audio> audio;
    const std::string said = platform::capture_stderr([&] { audio = platform::make_mixer_audio(root.path.string()); });
    platform::set_log_sink({});
    // Restored before the first expectation, so that a failure below cannot leave the missing
    // device set for later tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("AUDIODEV");
    EXPECT_EQ(said, "");
    // The streamed front() is evaluated only when the expectation fails, and then the vector has
    // an element.
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_TRUE(audio->silent());

    SoundPtr tone = audio->load_sound("fx/tone.wav");
    ASSERT_TRUE(tone);
    Completions c;
    audio->play(2, tone, 0, 0, c.as("kick"));
    audio->stop_all();
    audio->poll();
    EXPECT_FALSE(audio->playing(2));
}

// Runs `fn` in a child whose /tmp is read-only and whose TMPDIR is missing
// (as root, the only way to have no writable temporary folder), with its
// stderr into a pipe. Returns the child's exit status (77: it could not take
// the folder away) and what it wrote to stderr.
std::pair<int, std::string> without_temporary_folder(const std::function<int()>& fn) {
    int out[2];
    if (::pipe(out) != 0) return {-1, "no pipe"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tf-no-tmp", "/tmp", "tmpfs", MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        setenv("TMPDIR", "/tf-no-such-folder", 1);
        ::dup2(out[1], STDERR_FILENO);
        ::close(out[1]);
        ::_exit(fn());
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// Fault mended: the library lines were held back in a file in the temporary
// folder, and where there was none they came out on stderr after all.
TEST_F(MixerAudioTest, NoSoundDeviceSaysNothingWithoutATemporaryFolder) {
    const auto [status, said] = without_temporary_folder([] {
        // What a library writes, by stdio or straight to the descriptor, is held and handed back.
        const std::string held = platform::capture_stderr([] {
            std::fputs("by stdio\n", stderr);
            if (::write(STDERR_FILENO, "by write\n", 9) != 9) std::abort();
        });
        if (held != "by stdio\nby write\n") return 1;
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("AUDIODEV", "tf_no_such_device", 1);
        return platform::make_mixer_audio("")->silent() ? 0 : 2;
    });
    if (status == 77) GTEST_SKIP() << "no mount namespace here to take /tmp away";
    EXPECT_EQ(status, 0) << "1: capture_stderr did not hand the lines back; 2: a sound device opened";
    EXPECT_EQ(said, "");
}

TEST_F(MixerAudioTest, LoadsTheGamesSounds) {
    const fs::path root = TF_SOURCE_DIR;
    // Both files are needed; without them the test is skipped rather than failed.
    if (!fs::exists(root / "fx/button.wav") || !fs::exists(root / "fx/music.mp3"))
        GTEST_SKIP() << "the game's sounds are not made yet";
    auto audio = platform::make_mixer_audio(root.string());
    EXPECT_TRUE(audio->load_sound("fx/button.wav"));
    EXPECT_TRUE(audio->load_stream("fx/music.mp3"));
}

}  // namespace
