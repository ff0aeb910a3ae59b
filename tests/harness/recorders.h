#pragma once

// The world outside the game, replaced by things that only take notes.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/geometry.h"
#include "engine/desktop/desktop.h"
#include "engine/java/java.h"

namespace game::test {

/// Something that happened, and when.
struct Note {
    std::string what;
    engine::Seconds when;
};

/// All that the game has told the outside world.
struct Record {
    engine::Seconds now{};

    std::vector<Note> sounds{};
    std::map<engine::SoundId, std::string> loops{};  ///< Those that have not been stopped.
    int musicStarts = 0;
    bool isMusicPaused = false;

    /// "showAd", or with its texts "showMoreApps https://...". The online check is not noted.
    std::vector<Note> javaCalls{};
    bool isOnline = false;

    std::vector<std::string> openedUrls{};
    std::vector<std::string> messages{};  ///< "title: text"
    std::vector<std::string> log{};
};

std::unique_ptr<engine::Audio> recordingAudio(Record& record);
std::unique_ptr<engine::Java> recordingJava(Record& record);
std::unique_ptr<engine::Desktop> recordingDesktop(Record& record);

}  // namespace game::test
