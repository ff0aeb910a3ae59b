#pragma once

#include <memory>
#include <string_view>

#include "engine/core/handle.h"

namespace engine {

/// Names one playing of an effect. No effect has the id 0.
using SoundId = unsigned;

enum class Play { once, looping };

/// One piece of looping music and any number of effects, all by asset name.
class Audio : Pinned {
public:
    virtual ~Audio() = default;

    virtual void playMusic(std::string_view name) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// Paused music still counts as playing.
    virtual bool isMusicPlaying() const = 0;

    virtual SoundId playEffect(std::string_view name, Play how) = 0;
    /// Does nothing for an effect that has ended.
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
};

Audio& audio();

/// The machine's audio device or, with a line in the log, silence.
std::unique_ptr<Audio> openAudioDevice();

}  // namespace engine
