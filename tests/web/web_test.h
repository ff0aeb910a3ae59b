#pragma once

// A player who is online, and a service that has five posters, sixteen games and a new one.

#include <ctime>
#include <thread>

#include "../screens/screen_test.h"
#include "harness/web_service.h"

namespace game::test {

inline const std::string kBanners = "/webservice/api/banner/61";
inline const std::string kMoreGames = "/webservice/api/moregames/61";
inline const std::string kSingleGame = "/webservice/api/singlegame/61";

inline constexpr std::string_view kClose = "web_close.png";
inline constexpr std::string_view kMore = "MS_BT_More_Game.png";
inline constexpr std::string_view kIconFrame = "web_New_Game_Frame.png";
inline constexpr std::string_view kFailed = "onHttpRequestCompleted - Response failed";

/// Each game is known by a number: its picture has one colour, and its link ends in the number.
inline Pixel colourOf(int game) {
    return {static_cast<std::uint8_t>(game), 90, static_cast<std::uint8_t>(255 - game), 255};
}
inline std::string pictureOf(int game) {
    return "/pictures/" + std::to_string(game) + ".png";
}
inline std::string linkOf(int game) {
    return "https://example.com/games/" + std::to_string(game);
}

inline constexpr int kNewGame = 200;
inline constexpr int kTallPoster = 210;  ///< Plus the turn.
inline constexpr int kWidePoster = 220;

inline std::string listOf(const std::string& member, const std::string& elements) {
    return R"({"other": 1.5, ")" + member + R"(": [)" + elements + "]}";
}

/// One element, fit for any of the three lists.
inline std::string entry(const std::string& picture, const std::string& link,
                         const std::string& name = "A game") {
    return R"({"icon": ")" + picture + R"(", "bannerportrait": ")" + picture +
           R"(", "bannerlandscape": ")" + picture + R"(", "ituneslink": ")" + link +
           R"(", "appname": ")" + name + "\"}";
}

/// The service comes first, so that it outlasts the game.
struct WithService {
    WebService service;
};

class WebTest : protected WithService, public ScreenTest {
protected:
    explicit WebTest(Vec2 screenSize = kTablet) : ScreenTest(screenSize) {
        player.record.isOnline = true;
        serveBanners();
        serveGames(16);
        service.serve(kSingleGame,
                      {listOf("singlegame", entryOf(kNewGame - 1) + ',' + entryOf(kNewGame))});
    }

    std::string png(int game, int width = 60, int height = 80) {
        const std::string path = service.folder() / "picture.png";
        Image{width, height, std::vector(static_cast<std::size_t>(width * height), colourOf(game))}
            .savePng(path);
        return readFile(path);
    }
    std::string servePicture(int game) { return service.serve(pictureOf(game), {png(game)}); }
    std::string entryOf(int game) {
        return entry(servePicture(game), linkOf(game), "Game " + std::to_string(game));
    }

    void serveBanners() {
        std::string members;
        for (int turn = 1; turn <= 5; ++turn) {
            members += ",\"banner" + std::to_string(turn) + "\": [" + entryOf(99) +
                       R"(, {"bannerportrait": ")" + servePicture(kTallPoster + turn) +
                       R"(", "bannerlandscape": ")" + servePicture(kWidePoster + turn) +
                       R"(", "ituneslink": ")" + linkOf(turn) + "\"}]";
        }
        service.serve(kBanners, {'{' + members.substr(1) + '}'});
    }
    void serveGames(int count) {
        std::string elements;
        for (int game = 0; game < count; ++game) elements += ',' + entryOf(game);
        service.serve(kMoreGames, {listOf("moregame", elements.substr(1))});
    }

    /// Hands the game its answers while its clock stands still, so that what follows is timed
    /// alike however slow the machine is.
    void receiveUntil(const std::function<bool()>& isSo, std::string_view what) {
        const auto limit = std::chrono::steady_clock::now() + 120s;
        while (!isSo()) {
            if (std::chrono::steady_clock::now() > limit) throw Stuck("no " + std::string(what));
            std::this_thread::sleep_for(1ms);
            const Seconds before = busyTime();
            mailbox().deliver();
            longestDelivery = std::max(longestDelivery, busyTime() - before);
        }
    }
    /// Long enough for an answer that is on its way to come and be dealt with.
    void receiveTheRest() {
        const auto end = std::chrono::steady_clock::now() + 300ms;
        receiveUntil([end] { return std::chrono::steady_clock::now() > end; }, "end");
    }

    /// Stops as the title fades in, when its requests are out and none has been answered.
    void reachTitle() {
        for (const auto& list : {kBanners, kMoreGames, kSingleGame}) service.hold(list);
        player.waitUntil([this] { return player.isIn<MainScreen>(); }, "the title");
    }
    void answerLists() {
        for (const auto& list : {kBanners, kMoreGames, kSingleGame}) service.release(list);
    }
    static Node& screen() { return *director().runningScene()->children().front(); }
    /// The poster's picture, once it is on its way in.
    static const Node* poster() {
        const Node* popup = screen().childTagged(102);
        return popup && popup->children().back()->visible ? popup->children().back().get()
                                                          : nullptr;
    }
    void receivePoster() {
        answerLists();
        receiveUntil([] { return poster() || !screen().childTagged(102); }, "word of the poster");
    }
    void showPoster() {
        reachTitle();
        receivePoster();
        player.wait(2s);
    }
    void closePoster() {
        player.tap(kClose);
        player.wait(1.1s);
    }
    void receiveGames() {
        receiveUntil([] { return state.isLoadedAllImageFromServer == 1; }, "sixteenth icon");
    }
    /// The title with its poster closed, and all else loaded.
    void loadTitle() {
        showPoster();
        receiveGames();
        receiveUntil([this] { return player.sees(kIconFrame); }, "new-game icon");
        closePoster();
    }
    void pressPlay() {
        player.tap("MS_play.png");
        player.waitForScreen<LevelSelect>();
    }
    void returnToTitle() {
        waitForInput();
        player.tap("BT_Home.png");
        reachTitle();
    }

    /// Taps a place, and returns what the host is asked within a time.
    std::vector<std::string> callsAfterTap(Vec2 place, Seconds time = 0.5s) {
        const Seconds tapped = player.now();
        player.tap(place);
        player.wait(time);
        return player.javaCallsSince(tapped);
    }
    std::string stored(std::string_view file) const {
        return readFile(player.writableFolder() / file);
    }
    bool isWide() const { return player.screenSize.x > player.screenSize.y; }
    Vec2 middle() const {
        return DesignFrame().stretched(isWide() ? Vec2{512, 384} : Vec2{384, 512});
    }

    /// The most processor time that answers have taken from one frame.
    Seconds longestDelivery{};

private:
    static Seconds busyTime() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }
};

class AnyScreenWebTest : public testing::WithParamInterface<Vec2>, public WebTest {
protected:
    AnyScreenWebTest() : WebTest(GetParam()) {}
};

}  // namespace game::test
