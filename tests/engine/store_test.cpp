/*
 * Checks that values kept in a file outlast a quit, a full disk, a kill during a write, a damaged
 * file and calls from two threads. The tests share a fixture with a temporary folder and a
 * captured log, and judge mostly by opening another store on the same path, which shows what
 * reached the disk and not what the first store holds in memory. The full disk is a limit on the
 * whole process, so it lives in a scope that ends before a write is meant to succeed.
 */
#include "engine/storage/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "harness/temporary_folder.h"

namespace game::test {
namespace {

using namespace engine;
using namespace std::string_literals;

/// While it lives the disk is full: no file grows beyond `bytes`.
class FullDisk : Pinned {
public:
    // By default SIGXFSZ ends the process. Ignored, it lets a write beyond the limit fail with an
    // error.
    explicit FullDisk(std::size_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops: without privileges a lowered hard limit could not be raised
        // again.
        const rlimit tight{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit usual_{};
    void (*handler_)(int);
};

class Storing : public testing::Test {
protected:
    Storing() {
        redirectLog([this](std::string_view line) { log.emplace_back(line); });
    }
    // The log's target captures `this`, so it goes before the members do.
    ~Storing() override { redirectLog({}); }

    const TemporaryFolder folder;
    const std::string path = folder.path / "not/yet/there/store.json";
    std::vector<std::string> log;
};

TEST_F(Storing, ValuesOutlastAQuitWithoutAFlushAndKeepTheirTypes) {
    const std::string awkward = "\"\\\n\0\xFF é"s;
    {
        Store store(path);
        store.set("on", true);
        store.set("turn", -3);
        store.set(awkward, awkward);
    }
    const Store store(path);
    EXPECT_TRUE(store.getBool("on"));
    EXPECT_EQ(store.getInt("turn"), -3);
    EXPECT_EQ(store.getString(awkward), awkward);
    // A number is not converted: asked for as a bool, -3 reads as false.
    EXPECT_FALSE(store.getBool("turn"));
    EXPECT_EQ(store.getString("absent"), "");
}

TEST_F(Storing, FlushesWaitForTheEndOfTheFrameAndWriteOnlyWhatIsNew) {
    Store store(path);
    for (int turn = 1; turn <= 100; ++turn) {
        store.set("turn", turn);
        store.flush();
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    store.saveIfFlushed();
    EXPECT_EQ(Store(path).getInt("turn"), 100);

    // With the file gone, any write would bring it back. Setting the value that is already saved
    // must not cause one.
    std::filesystem::remove(path);
    store.set("turn", 100);
    store.flush();
    store.saveIfFlushed();
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Storing, ADamagedFileReadsAsEmptyAndIsReplaced) {
    // The last text opens 1,048,576 arrays, enough to exhaust the stack of a parser that recurses
    // without a limit.
    for (const std::string& damaged :
         {""s, R"({"on":true,"tu)"s, R"({"on":true}})"s, "[true]"s, R"({"on":[true]})"s,
          std::string(4096, '\0'), std::string(1 << 20, '[')}) {
        SCOPED_TRACE(damaged.substr(0, 20));
        writeFile(path, damaged);
        EXPECT_FALSE(Store(path).getBool("on"));
        Store(path).set("on", true);
        EXPECT_TRUE(Store(path).getBool("on"));
    }
}

TEST_F(Storing, AWriteThatFailsAtAnyByteKeepsTheOldValuesAndIsTriedAgain) {
    Store(path).set("turn", 1);
    // Both values have one digit, so the new text is as long as the old, and each `room` below
    // `length` cuts it short.
    const std::size_t length = readFile(path).size();
    Store store(path);
    store.set("turn", 2);
    for (std::size_t room = 0; room < length; ++room) {
        {
            const FullDisk disk(room);
            store.save();
        }
        EXPECT_EQ(Store(path).getInt("turn"), 1);
    }
    EXPECT_THAT(log, testing::AllOf(testing::SizeIs(length),
                                    testing::Each(testing::StartsWith("Cannot write " + path))));
    // Nothing is set anew here: after all the failures the 2 must still count as unsaved.
    store.save();
    EXPECT_EQ(Store(path).getInt("turn"), 2);
}

TEST_F(Storing, AKillInTheMiddleOfAWriteKeepsTheOldValues) {
    Store(path).set("turn", 1);
    const auto dieWhileWriting = [&] {
        const FullDisk disk(4);
        // Must follow `FullDisk`, whose SIG_IGN it replaces. SIGKILL cannot be caught, so no
        // destructor tidies up. All this happens in the child process of EXPECT_EXIT.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Store(path).set("turn", 2);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Store(path).getInt("turn"), 1);
    Store(path).set("turn", 3);
    EXPECT_EQ(Store(path).getInt("turn"), 3);
}

TEST_F(Storing, AnyThreadMayCall) {
    constexpr int kKeys = 2000;
    {
        Store store(path);
        const auto fill = [&](int first) {
            for (int key = first; key < kKeys; key += 2) store.set(std::to_string(key), key);
            store.save();
        };
        // Declared after `store` and `fill`, the thread is joined before either is destroyed. It
        // writes the odd keys and this thread the even ones.
        const std::jthread other(fill, 1);
        fill(0);
    }
    const Store store(path);
    for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.getInt(std::to_string(key)), key);
}

}  // namespace
}  // namespace game::test
