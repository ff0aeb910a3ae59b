/*
 * Plays through the grid of games behind the More button, from the requests that fill it to the
 * store links its tiles send to the host. The tests either let the title fetch the list and icons
 * or add the popup to a screen directly. Icons are asked for one after another, so holding one
 * picture back at the service stops the fetching at a known point. Taps and colour checks share
 * one spot on a tile, which ties what is seen to what is opened.
 */
#include "dishes/icecream/ice_cream_part1.h"
#include "engine/widget/label.h"
#include "popups/ring_alert_more_game.h"
#include "web_test.h"

namespace game::test {
namespace {

constexpr std::string_view kTile = "game_box1.png";
constexpr std::string_view kBoard = "web_moregameAlert1.png";

// The point is local to the tile and is converted afresh on each call, so it follows the tile when
// the grid scrolls.
Vec2 iconOn(const Node& tile) {
    return tile.toWorld()({59, 59.5f});
}

using WebGrid = WebTest;
using WebGridLayout = AnyScreenWebTest;
INSTANTIATE_TEST_SUITE_P(, WebGridLayout, allScreens(), screenName);

TEST_P(WebGridLayout, FillsScrollsOpensLinksAndCloses) {
    loadTitle();
    EXPECT_FALSE(player.sees("black_screen.png"));
    player.tap(kMore);
    player.wait(3.5s);
    player.screenshot("grid");
    EXPECT_FALSE(player.hasInput()) << "More's own lock has run out by now";
    EXPECT_EQ(service.timesAsked(kMoreGames), 1);

    const auto tiles = player.find(isWide() ? "game_box.png" : kTile).parent()->children();
    ASSERT_EQ(tiles.size(), 16);
    EXPECT_EQ(tiles[0]->position, isWide() ? Vec2(210, 956) : Vec2(192, 964));
    // The last tile lies 896 below the first in both layouts: 964 - 68 and 956 - 60.
    EXPECT_EQ(tiles[15]->position, isWide() ? Vec2(621, 60) : Vec2(560, 68));
    EXPECT_EQ(player.pixelAt(iconOn(*tiles[3])), colourOf(3));
    EXPECT_THAT(callsAfterTap(iconOn(*tiles[3])), ElementsAre(storeCall(linkOf(3))));

    const Seconds dragged = player.now();
    // The drag begins on an icon, so it also shows that scrolling does not count as a tap on the
    // tile under the finger.
    player.drag(iconOn(*tiles[4]), iconOn(*tiles[4]) + Vec2{0, 500});
    player.wait(2s);
    player.screenshot("grid_end");
    EXPECT_THAT(player.javaCallsSince(dragged), IsEmpty());
    EXPECT_EQ(player.pixelAt(iconOn(*tiles[15])), colourOf(15));
    EXPECT_THAT(callsAfterTap(iconOn(*tiles[15])), ElementsAre(storeCall(linkOf(15))));

    const Seconds closed = tap(kClose);
    // A second tap during the closing must neither prolong it nor act on the title below; the time
    // is taken from the first.
    player.tap(kClose);
    waitForInput();
    EXPECT_THAT(player.now() - closed, about(0.6s));
    EXPECT_FALSE(player.sees("black_screen.png"));
    pressPlay();
}

TEST_F(WebGrid, OpensFromEveryScreenOnceTheTitleHasShownIt) {
    // No call to the host means that More opened the grid and not the store. The key is released
    // while the grid is up, to show that it does not bring up the title's question behind it. The
    // 0.7 s wait covers the 0.6 s that closing takes.
    const auto expectGrid = [this](Seconds wait) {
        EXPECT_THAT(callsAfterTap(player.placeOf(kMore), wait), IsEmpty());
        EXPECT_EQ(player.pixelAt(iconOn(*player.findAll(kTile).at(1))), colourOf(1));
        player.releaseKey();
        EXPECT_FALSE(player.sees("BT_No_now.png"));
        player.tap(kClose);
        player.wait(0.7s);
        EXPECT_FALSE(player.sees(kBoard));
        EXPECT_TRUE(player.hasInput());
    };
    loadTitle();
    pressPlay();
    waitForInput();
    // All the icons are loaded by now, yet More still goes to the store here; after the grid has
    // been opened on the title, the same button opens it here too.
    EXPECT_THAT(callsAfterTap(player.placeOf(kMore)),
                ElementsAre(storeCall(settings::kStoreSearchPage)));
    returnToTitle();
    receivePoster();
    player.wait(2s);
    closePoster();
    expectGrid(3s);

    pressPlay();
    waitForInput();
    expectGrid(1s);
    goToStep();
    expectGrid(1s);
    player.jumpTo(ShaVediceCreamPart1::createScene, kIceCream);
    player.wait(5s);
    expectGrid(1s);
    // A second round on the same screen shows that closing leaves the grid fit to open again.
    expectGrid(1s);
    // One request serves both visits to the title and every opening since.
    EXPECT_EQ(service.timesAsked(kMoreGames), 1);
}

TEST_F(WebGrid, MoreLeadsToTheStoreUntilTheLastIconAndTheListAreThere) {
    const auto expectStore = [this] {
        EXPECT_THAT(callsAfterTap(player.placeOf(kMore), 3.1s),
                    ElementsAre(storeCall(settings::kStoreSearchPage)));
    };
    // Fifteen of the sixteen icons arrive, and the last stays on its way while More is tapped.
    service.hold(pictureOf(15));
    showPoster();
    closePoster();
    receiveUntil([this] { return service.timesAsked(pictureOf(15)) == 1; }, "last request");
    expectStore();

    service.release(pictureOf(15));
    receiveGames();
    // Now every icon is there, but the stored list is only blanks, so the file's existence alone
    // must not be enough.
    writeFile(player.writableFolder() / "moregame.json", std::string(15, ' '));
    expectStore();
}

TEST_F(WebGrid, PlayEndsTheFetchingAndTheNextTitleStartsItAgain) {
    service.hold(pictureOf(2));
    showPoster();
    closePoster();
    receiveUntil([this] { return service.timesAsked(pictureOf(2)) == 1; }, "third request");
    // This is not pressPlay(), because the held picture has to arrive between the tap and the
    // change of screen.
    player.tap("MS_play.png");
    service.release(pictureOf(2));
    receiveUntil([] { return state.RingIndex == 20; }, "closing signal");
    player.waitForScreen<LevelSelect>();
    EXPECT_EQ(service.timesAsked(pictureOf(3)), 0);

    returnToTitle();
    answerLists();
    receiveGames();
    // Once for each visit to the title: the second round starts from the first icon, not from
    // where Play cut it off.
    EXPECT_EQ(service.timesAsked(pictureOf(0)), 2);
}

TEST_F(WebGrid, InPlainSightItWaitsForTheFirstIconOrSaysThatItIsOffline) {
    goToStep();
    player.record.isOnline = false;
    screen().add<RingAlert_MoreGame>({.z = 101, .tag = 1001});
    // One frame is enough for the popup to remove itself when there is no connection.
    player.step();
    EXPECT_FALSE(screen().childTagged(1001));
    EXPECT_THAT(player.record.messages,
                ElementsAre("No connection to store: Please check your internet connection and "
                            "try again"));

    player.record.isOnline = true;
    // Only icon 0 can arrive, so the loading sign must go after the first one, and 16 - 1 = 15
    // tiles keep their placeholder.
    service.hold(pictureOf(1));
    screen().add<RingAlert_MoreGame>({.z = 101, .tag = 1001});
    player.screenshot("grid_waiting");
    EXPECT_TRUE(player.sees("web_progress_loading.png"));
    receiveUntil([this] { return !player.sees("web_progress_loading.png"); }, "first icon");
    player.wait(0.7s);
    player.screenshot("grid_filling");
    EXPECT_EQ(player.pixelAt(iconOn(*player.findAll(kTile).at(0))), colourOf(0));
    EXPECT_EQ(player.findAll("web_icon.png").size(), 15);
}

TEST_F(WebGrid, AnyNameStaysOnItsTileAndOnlyWebLinksOpen) {
    // Among these are a name of 1,048,576 letters, bytes that are not valid UTF-8, and a raw
    // string whose backslashes reach the JSON as escapes, so that the game reads a real line break
    // and a zero character.
    const std::vector<std::string> names = {"Pancake Party",
                                            "Crème Brûlée Café",
                                            "The Very Long Adventures of a Small Tomato",
                                            std::string(1 << 20, 'W'),
                                            "Bad \xff\xc0\x80 bytes \xe2\x82",
                                            std::string(300, '\x80'),
                                            R"(two\nlines\u0000 %s %n)",
                                            "",
                                            "お料理ゲーム 🍰"};
    const std::vector<std::string> links = {"file:///etc/passwd", "javascript:alert(1)", "",
                                            R"(https://example.com/\n--flag)",
                                            "https://example.com/" + std::string(1 << 20, 'a')};
    std::string elements = entry(servePicture(0), "HTTP://example.com/", names[0]);
    for (std::size_t i = 1; i < 150; ++i) {
        // Entries 1 to 5 take the odd links, entries 6 to 149 a good one; names run out after
        // entry 8.
        elements += ',' + entry(servePicture(1), i <= links.size() ? links[i - 1] : linkOf(1),
                                i < names.size() ? names[i] : "Game");
    }
    service.serve(kMoreGames, {listOf("moregame", elements)});
    loadTitle();
    // Of the 150 entries only the first hundred are read, 0 to 99.
    EXPECT_EQ(player.timesLogged("URL Value appname is99: Game"), 1);
    EXPECT_EQ(player.timesLogged("URL Value appname is100: Game"), 0);
    player.tap(kMore);
    player.wait(2s);
    player.screenshot("grid_names");

    const auto tiles = player.findAll(kTile);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Rect name = dynamic_cast<Label&>(*tiles[i]->children().back()).boundingBox();
        EXPECT_EQ(name.origin.x, 120) << i;
        EXPECT_LT(name.end().x, tiles[i]->size.x) << i;
        EXPECT_LT(name.end().y, tiles[i]->size.y) << i;
        // The first five names must leave something to read; the later ones may come out narrow or
        // empty.
        EXPECT_TRUE(i > 4 || name.size.x > 100) << i;
    }
    // The scheme may be in capitals, and the link is passed on as it was written.
    EXPECT_THAT(callsAfterTap(iconOn(*tiles[0])), ElementsAre(storeCall("HTTP://example.com/")));
    for (std::size_t i = 1; i <= links.size(); ++i) {
        EXPECT_THAT(callsAfterTap(iconOn(*tiles[i])), IsEmpty()) << i;
    }
}

}  // namespace
}  // namespace game::test
