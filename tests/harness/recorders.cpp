/*
 * Stands in for the engine's sound, Java and desktop interfaces with objects that write what they
 * are told into one shared Record. Each holds a reference to it, so the Record must outlive them.
 * Nothing here moves the clock: a note takes its time from record.now, which has to be advanced
 * from outside.
 */
#include "harness/recorders.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace game::test {
namespace {

using namespace engine;

// No sound is loaded here, so a missing file would go unnoticed without this look at the disk.
void expectAsset(std::string_view name) {
    if (!std::filesystem::exists(assetPath(name))) logBadAsset(name);
}

class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(Record& record) : record_(record) {}

    void playMusic(std::string_view name) override {
        expectAsset(name);
        ++record_.musicStarts;
        record_.isMusicPaused = false;
    }
    void pauseMusic() override { record_.isMusicPaused = true; }
    void resumeMusic() override { record_.isMusicPaused = false; }
    // Still true while the music is paused, since only the starts are counted.
    bool isMusicPlaying() const override { return record_.musicStarts > 0; }

    SoundId playEffect(std::string_view name, Play how) override {
        expectAsset(name);
        record_.sounds.push_back({std::string(name), record_.now});
        // Counted up before use, so the first id is 1 and 0 is never given out. One-shot effects
        // use up ids too.
        ++lastId_;
        if (how == Play::looping) record_.loops[lastId_] = name;
        return lastId_;
    }
    void stopEffect(SoundId id) override { record_.loops.erase(id); }
    void stopAllEffects() override { record_.loops.clear(); }
    void pauseAllEffects() override { record_.loops.clear(); }  // The game never resumes them.

private:
    Record& record_;
    SoundId lastId_ = 0;
};

class RecordingJava final : public Java {
public:
    explicit RecordingJava(Record& record) : record_(record) {}

    // The class name is dropped: methods of the same name in two classes give the same note.
    void call(const char*, const char* method, std::span<const std::string_view> texts) override {
        std::string line = method;
        for (const std::string_view text : texts) line.append(" ").append(text);
        record_.javaCalls.push_back({line, record_.now});
    }
    bool ask(const char*, const char*) override { return record_.isOnline; }

private:
    Record& record_;
};

class RecordingDesktop final : public Desktop {
public:
    explicit RecordingDesktop(Record& record) : record_(record) {}

    void openUrl(const std::string& url) override { record_.openedUrls.push_back(url); }
    void showMessage(const std::string& title, const std::string& text) override {
        record_.messages.push_back(title + ": " + text);
    }

private:
    Record& record_;
};

}  // namespace

std::unique_ptr<Audio> recordingAudio(Record& record) {
    return std::make_unique<RecordingAudio>(record);
}

std::unique_ptr<Java> recordingJava(Record& record) {
    return std::make_unique<RecordingJava>(record);
}

std::unique_ptr<Desktop> recordingDesktop(Record& record) {
    return std::make_unique<RecordingDesktop>(record);
}

}  // namespace game::test
