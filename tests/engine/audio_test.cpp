/*
 * Checks the engine's audio against SDL_mixer itself, with a dummy device in place of a
 * loudspeaker. The fixture replaces the recording audio that Stage has set up, and writes two
 * small sounds into the asset folder. The tests then play through audio() and count the mixer's
 * channels to see what is running, in real time, so some of them have to sleep.
 */
#include <SDL_mixer.h>

#include <thread>

#include "stage.h"

namespace game::test {
namespace {

/// The real mixer, on a device that plays in real time to nobody.
class Mixing : public Stage {
protected:
    Mixing() {
        // SDL reads the variable when the device is opened, so it must be set before.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Engine::current().audio = openAudioDevice();
        // 200 samples last under 5 ms and 44100 last one second.
        makeSound("blip.wav", 200);
        makeSound("hum.wav", 44100);
    }

    /// Mono, 8 bits, 44100 samples a second.
    static void makeSound(const std::string& name, std::uint32_t samples) {
        const auto words = [](std::initializer_list<std::uint32_t> values) {
            return std::string(reinterpret_cast<const char*>(values.begin()), 4 * values.size());
        };
        // The RIFF size leaves out its own first 8 bytes, hence 36 for the rest of the header. Two
        // 16-bit fields share a word, low half first: 0x10001 is PCM with one channel, 0x80001 one
        // byte a frame with 8 bits a sample.
        writeFile(assetPath(name), "RIFF" + words({36 + samples}) + "WAVEfmt " +
                                       words({16, 0x10001, 44100, 44100, 0x80001}) + "data" +
                                       words({samples}) + std::string(samples, '\xA0'));
    }

    // Mix_Playing counts paused channels too, so they are taken off.
    static int effectsHeard() { return Mix_Playing(-1) - Mix_Paused(-1); }

    static bool comesDownTo(int effects) {
        // Waits up to 20 seconds. Falling below the wanted number counts as a failure too.
        for (int tries = 0; tries < 2000 && effectsHeard() > effects; ++tries) {
            std::this_thread::sleep_for(10ms);
        }
        return effectsHeard() == effects;
    }
};

TEST_F(Mixing, PausedMusicStillCountsAsPlaying) {
    audio().pauseMusic();  // As at a launch with the music switched off.
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().playMusic("blip.wav");
    EXPECT_FALSE(Mix_PausedMusic());
    std::this_thread::sleep_for(0.1s);  // It loops.
    audio().pauseMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(Mix_PausedMusic());
    audio().resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
}

TEST_F(Mixing, AnIdStopsItsOwnEffectAndNoLaterOne) {
    const SoundId ended = audio().playEffect("blip.wav", Play::once);
    ASSERT_TRUE(comesDownTo(0));
    const SoundId first = audio().playEffect("blip.wav", Play::looping);
    audio().playEffect("blip.wav", Play::looping);
    // Neither an id whose effect has ended nor 0 may stop one of the two loops, even if a loop has
    // taken over the old channel.
    audio().stopEffect(ended);
    audio().stopEffect(0);
    std::this_thread::sleep_for(0.1s);
    EXPECT_EQ(effectsHeard(), 2);
    audio().stopEffect(first);
    EXPECT_EQ(effectsHeard(), 1);
}

TEST_F(Mixing, PausedEffectsStayPausedBesideNewOnesAndAreFreedWithTheRest) {
    // SDL_mixer starts out with 8 channels, so ten at once need more.
    for (int i = 0; i < 10; ++i) audio().playEffect("hum.wav", Play::looping);
    EXPECT_EQ(effectsHeard(), 10);
    audio().pauseAllEffects();
    audio().playEffect("blip.wav", Play::looping);
    EXPECT_EQ(effectsHeard(), 1);
    audio().stopAllEffects();
    // Unlike effectsHeard, this would still count effects that were merely paused.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Mixing, AFloodOfTapsDoesNotCutOffALoop) {
    const SoundId loop = audio().playEffect("blip.wav", Play::looping);
    for (int i = 0; i < 100; ++i) EXPECT_NE(audio().playEffect("hum.wav", Play::once), 0);
    EXPECT_TRUE(comesDownTo(1));
    // The one effect left must be the loop, since stopping it by its id brings silence.
    audio().stopEffect(loop);
    EXPECT_EQ(effectsHeard(), 0);
}

TEST_F(Mixing, AMissingOrBrokenSoundIsLoggedAndPlaysNothing) {
    audio().playEffect("absent.mp3", Play::looping);
    audio().playEffect("red.png", Play::looping);
    audio().playMusic("absent.mp3");
    EXPECT_EQ(effectsHeard(), 0);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(record.log, testing::ElementsAre("Missing or broken asset: absent.mp3",
                                                 "Missing or broken asset: red.png",
                                                 "Missing or broken asset: absent.mp3"));
}

}  // namespace
}  // namespace game::test
