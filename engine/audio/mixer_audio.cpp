/*
 * Plays music and effects through SDL_mixer, or stands in with silence when no device opens.
 * `openAudioDevice` makes the choice and hands an opened device over to the player that needs it.
 * Effects share a fixed set of channels, each of which remembers its decoded sound and the id of
 * its latest playing. Starting an effect picks a channel by those, and stopping one looks its id
 * up again.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// Remembers that music was asked for, so that `isMusicPlaying` answers as it would for looping
// music. Effects get 0, the id that no effect has.
class SilentAudio final : public Audio {
public:
    void playMusic(std::string_view) override { hasMusic_ = true; }
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return hasMusic_; }
    SoundId playEffect(std::string_view, Play) override { return 0; }
    void stopEffect(SoundId) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}

private:
    bool hasMusic_ = false;
};

class Device : Pinned {
public:
    Device()
        : isOpen_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {}
    ~Device() {
        // Closing must pair with a successful opening, while the calls after it are made either
        // way.
        if (isOpen_) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return isOpen_; }

private:
    bool isOpen_;
};

class MixerAudio final : public Audio {
public:
    explicit MixerAudio(std::unique_ptr<Device> device) : device_(std::move(device)) {
        // The mixer numbers its channels from 0, so with this count the numbers match the indexes
        // of `channels_`.
        Mix_AllocateChannels(kChannels);
    }

    void playMusic(std::string_view name) override {
        music_.reset(Mix_LoadMUS(assetPath(name).c_str()));
        // After a failed load the first test stops the second, so `Mix_PlayMusic` is never given
        // null.
        if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) logBadAsset(name);
    }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0; }

    SoundId playEffect(std::string_view name, Play how) override {
        Channel& channel = channelFor(name);
        if (channel.name != name) {
            channel.sound.reset(Mix_LoadWAV(assetPath(name).c_str()));
            // The name is kept even if loading failed. While the channel holds it, asking again
            // logs and returns 0 without reading the file once more.
            channel.name = name;
        }
        if (!channel.sound) {
            logBadAsset(name);
            return 0;
        }
        Mix_PlayChannel(numberOf(channel), channel.sound.get(),
                        how == Play::looping ? kForever : 0);
        channel.how = how;
        // Counting before use makes the first id 1. Ids grow with each playing, which `channelFor`
        // relies on to tell older from newer.
        channel.id = ++lastId_;
        return channel.id;
    }

    void stopEffect(SoundId id) override {
        const auto channel = std::ranges::find(channels_, id, &Channel::id);
        // Once a channel has been reused, the old id is found nowhere. If it has merely fallen
        // idle, halting it does no harm.
        if (channel != channels_.end()) Mix_HaltChannel(numberOf(*channel));
    }
    void stopAllEffects() override { Mix_HaltChannel(kEveryChannel); }
    void pauseAllEffects() override { Mix_Pause(kEveryChannel); }

private:
    static constexpr int kChannels = 24;
    static constexpr int kEveryChannel = -1;
    static constexpr int kForever = -1;

    /// A channel keeps its decoded sound until it is needed for another, so the channels are
    /// also a small cache of the sounds heard last.
    struct Channel {
        std::string name;
        Handle<Mix_Chunk, Mix_FreeChunk> sound;
        Play how = Play::once;
        SoundId id = 0;
    };

    int numberOf(const Channel& channel) const {
        // Holds only for a reference into `channels_`, not for a copy of a channel.
        return static_cast<int>(&channel - channels_.data());
    }

    /// An idle channel that holds the sound already, else the one idle longest, else the oldest
    /// that would end anyway.
    Channel& channelFor(std::string_view name) {
        // Tuples compare from left to right and false comes before true. For a wanted sound, an
        // idle channel holding it (false, false, 9) beats an idle one with another sound (false,
        // true, 2), and that beats a playing one (true, false, 1). Only when all are playing loops
        // is the oldest loop cut off.
        return *std::ranges::min_element(channels_, {}, [&](const Channel& channel) {
            const int number = numberOf(channel);
            // A paused channel counts as idle, so a new effect may take it over.
            const bool isHeard = Mix_Playing(number) != 0 && Mix_Paused(number) == 0;
            const bool isWorse = isHeard ? channel.how == Play::looping : channel.name != name;
            return std::tuple(isHeard, isWorse, channel.id);
        });
    }

    // Members are destroyed in reverse order, so being first keeps the mixer open until the music
    // and the sounds have been freed.
    std::unique_ptr<Device> device_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::array<Channel, kChannels> channels_;
    SoundId lastId_ = 0;
};

}  // namespace

std::unique_ptr<Audio> openAudioDevice() {
    auto device = std::make_unique<Device>();
    if (device->isOpen()) return std::make_unique<MixerAudio>(std::move(device));
    logLine("No audio device, playing silently: %s", SDL_GetError());
    return std::make_unique<SilentAudio>();
}

}  // namespace engine
