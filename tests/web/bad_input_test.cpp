// Whatever the network and the service do, the child gets to play.

#include <dlfcn.h>
#include <netdb.h>

#include <atomic>

#include "web_test.h"

namespace {

std::atomic<int> namesLookedUp = 0;

}  // namespace

/// Stands in for a name server that takes a minute to say no. Numbers still resolve.
extern "C" [[gnu::visibility("default")]] int getaddrinfo(const char* name, const char* port,
                                                          const addrinfo* hints, addrinfo** found) {
    if (name && std::isalpha(name[0])) {
        ++namesLookedUp;
        std::this_thread::sleep_for(std::chrono::minutes(1));
        return EAI_NONAME;
    }
    return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, port,
                                                                                     hints, found);
}

namespace game::test {
namespace {

using Manner = Reply::Manner;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

const std::array kLists = {kBanners, kMoreGames, kSingleGame};
constexpr std::array kFiles = {"bannerFile.json", "moregame.json", "singlegame.json"};
constexpr std::size_t kLargestBody = 16 << 20;

Seconds timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// The same elements under the names of all three lists.
std::string everyList(const std::string& elements) {
    return R"({"banner1": )" + elements + R"(, "moregame": )" + elements + R"(, "singlegame": )" +
           elements + '}';
}

class WebBadInput : public WebTest {
protected:
    void serveLists(const Reply& reply) {
        for (const auto& list : kLists) service.serve(list, reply);
    }
    void useHost(const char* host) {
        player.restart([host] { setenv("FIVEDISHES_WEB_HOST", host, 1); });
    }
    void receiveFailures() {
        receiveUntil([this] { return player.timesLogged(kFailed) == 3; }, "three failures");
    }
    void expectFailures(int code) {
        reachTitle();
        answerLists();
        receiveFailures();
        const std::string start = "onHttpRequestCompleted - ";
        const auto& log = player.record.log;
        EXPECT_THAT(std::vector(log.end() - 3, log.end()),
                    ElementsAre(start + "Response code: " + std::to_string(code), kFailed,
                                testing::MatchesRegex(start + "Error buffer: .+")));
        EXPECT_THAT(log, Each(Not(HasSubstr("Path="))));
        expectBareTitle();
    }
    void expectBareTitle() {
        player.wait(2s);
        EXPECT_FALSE(player.sees(kClose) || player.sees(kIconFrame));
        EXPECT_THAT(callsAfterTap(player.placeOf(kMore), 3.1s),
                    ElementsAre(storeCall(settings::kStoreSearchPage)));
        pressPlay();
        EXPECT_EQ(store().getInt("getPosterTurnIndex"), 1);
        EXPECT_FALSE(store().getBool("isWebPosterLoadedInCache1"));
    }
};

TEST_F(WebBadInput, AFailedListIsLoggedAndLeavesTheStoredOneAlone) {
    const std::string good = everyList('[' + entryOf(1) + ']');
    const std::vector<std::pair<const char*, Reply>> cases = {
        {"not found", {good, 404}},
        {"server error", {good, 500}},
        {"cut off", {good, 200, Manner::cutOff}},
        {"endless", {std::string(1 << 16, ' '), 200, Manner::endless}},
        {"a byte too long", {good + std::string(kLargestBody + 1 - good.size(), ' ')}},
        {"sent to a file", {.status = 302, .location = "file:///etc/passwd"}},
        {"sent in circles", {.status = 302, .location = kBanners}},
    };
    for (const char* file : kFiles) writeFile(player.writableFolder() / file, "earlier");
    for (const auto& [what, reply] : cases) {
        SCOPED_TRACE(what);
        serveLists(reply);
        expectFailures(reply.status);
        player.restart();
        for (const char* file : kFiles) EXPECT_EQ(stored(file), "earlier");
    }
}

TEST_F(WebBadInput, AnUntrustedOrAbsentServerFails) {
    player.restart([] { unsetenv("SSL_CERT_FILE"); });
    expectFailures(0);
    EXPECT_EQ(service.timesAsked(kBanners), 0);
    useHost("127.0.0.1:1");
    expectFailures(0);
}

TEST_F(WebBadInput, TheDefaultHostFailsInTheFirstFrameWithoutALookUp) {
    const int before = namesLookedUp;
    useHost("");
    reachTitle();
    EXPECT_EQ(player.timesLogged(kFailed), 3);
    expectBareTitle();
    EXPECT_EQ(namesLookedUp, before);
}

TEST_F(WebBadInput, ASilentServerIsGivenTenSeconds) {
    const Seconds waited = timeOf([this] {
        reachTitle();
        receiveFailures();
    });
    EXPECT_GE(waited, 10s);
    EXPECT_LT(waited, 15s);
    expectBareTitle();
}

TEST_F(WebBadInput, QuittingWaitsNeitherForAServerNorForANameServer) {
    reachTitle();
    receiveUntil([this] { return service.timesAsked(kBanners) == 1; }, "request");
    EXPECT_LT(timeOf([] { Engine::current().shutDown(); }), 2s);

    const int before = namesLookedUp;
    useHost("slow.test");
    reachTitle();
    receiveUntil([before] { return namesLookedUp > before; }, "look-up");
    EXPECT_LT(timeOf([] { Engine::current().shutDown(); }), 2s);
}

TEST_F(WebBadInput, AListOfAnyWrongShapeIsStoredAndCountsAsEmpty) {
    const std::string good = entryOf(1);
    const std::vector<std::string> bodies = {
        "",
        "{}",
        std::string("\xff\0\r\n\x1a", 5),
        '[' + good + ']',
        R"({"other": []})",
        everyList(good),
        everyList('[' + good + ", null]"),
        everyList('[' + good + R"(, {"ituneslink": "https://example.com/"}])"),
        everyList(R"([{"icon": "", "bannerportrait": "", "appname": "", "ituneslink": 7}])"),
        everyList('[' + good + ']') + '}',
        std::string(1 << 20, '['),
        everyList(std::string(300'000, '[') + std::string(300'000, ']')),
        everyList("[0." + std::string(400, '0') + "1e-2147483639]"),
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 300));
        serveLists({body});
        reachTitle();
        receivePoster();
        receiveUntil(
            [this] { return player.timesLogged("\n") == 3 && !screen().childTagged(1001); },
            "end of the hidden grid");
        expectBareTitle();
        EXPECT_EQ(store().getString("webPosterGameLink1"), "");
        player.restart();
        for (const char* file : kFiles) EXPECT_TRUE(stored(file) == body) << file;
    }
    EXPECT_EQ(service.timesAsked(pictureOf(1)), 0);
}

TEST_F(WebBadInput, ABadPictureEndsEachChainQuietly) {
    const std::string good = png(1);
    writeFile(service.folder() / "local.png", good);
    const std::vector<std::string> addresses = {
        "",
        "file://" + (service.folder() / "local.png").string(),
        service.serve("/missing.png", {good, 404}),
        service.serve("/text.png", {"no picture"}),
        service.serve("/half.png", {good.substr(0, good.size() / 2)}),
        service.serve("/gigantic.png", {png(1, 4097, 1)}),
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        serveLists(
            {everyList('[' + entry(address, linkOf(1)) + ',' + entry(address, linkOf(1)) + ']')});
        reachTitle();
        receivePoster();
        receiveTheRest();
        expectBareTitle();
        EXPECT_EQ(player.timesLogged(kFailed), 0);
        EXPECT_EQ(player.timesLogged(address), 3) << "the grid asks for no second icon";
        player.restart();
        EXPECT_EQ(stored("webPoster1.png"), "");
    }
}

TEST_F(WebBadInput, AnAnswerAfterItsScreenIsGoneLeavesNoTrace) {
    reachTitle();
    goToStep();
    const std::size_t lines = player.record.log.size();
    receiveUntil([this] { return service.timesAsked(kSingleGame) == 1; }, "request");
    answerLists();
    receiveTheRest();
    EXPECT_EQ(player.record.log.size(), lines);
    for (const char* file : kFiles) EXPECT_EQ(stored(file), "");
}

TEST_F(WebBadInput, AListThatCannotBeWrittenGivesWayToTheEarlierOne) {
    writeFile(player.writableFolder() / "bannerFile.json", listOf("banner1", entryOf(50)));
    std::filesystem::create_directory(player.writableFolder() / "bannerFile.json.draft");
    redirectLog({});  // The complaint comes from another thread.
    showPoster();
    EXPECT_EQ(player.pixelAt(middle()), colourOf(50));
}

TEST_F(WebBadInput, TheLargestListsAndPicturesHoldUpNoFrame) {
    const std::string huge = service.serve("/huge.png", {png(7, 4096, 4096)});
    const std::string last =
        entry(service.serve("/moved", {.status = 302, .location = huge}), linkOf(7));
    const std::string filler = entry("", "") + ',';
    std::string elements;
    while (elements.size() < kLargestBody - 1000) elements += filler;
    std::string list = listOf("singlegame", elements + last);
    list.resize(kLargestBody, ' ');
    service.serve(kSingleGame, {list});
    service.serve(kBanners, {listOf("banner1", last)});
    service.serve(pictureOf(0), {.status = 302, .location = huge});

    showPoster();
    EXPECT_EQ(player.pixelAt(middle()), colourOf(7));
    receiveGames();
    receiveUntil([this] { return player.sees(kIconFrame); }, "new-game icon");
    EXPECT_EQ(state.webTexture[0]->size(), Vec2(100, 100)) << "no larger than it is shown";

    // The yardstick is what this build on this machine takes to read such a picture.
    const std::string bytes = png(7, 4096, 4096);
    EXPECT_LT(longestDelivery, timeOf([&] { Texture(Image::decode(bytes).value()); }) / 5);
}

}  // namespace
}  // namespace game::test
