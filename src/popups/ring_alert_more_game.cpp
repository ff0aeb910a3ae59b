/*
 * Shows a scrolling grid of games in two columns, from stored data if all of it is there and from
 * the web if not. In the second case a waiting sign goes up, the list is fetched and copied into
 * the game state, and a hidden board is built from it. The icons then come one at a time, each
 * asking for the next; the first one brings the board into view and the last one marks the stored
 * set as complete. Tiles, icon sprites and the arrays in the game state share one index.
 */
#include "popups/ring_alert_more_game.h"

#include "app/admob_helper.h"
#include "app/state.h"
#include "engine/desktop/desktop.h"
#include "engine/widget/label.h"
#include "engine/widget/scroll_view.h"

namespace game {
namespace {

constexpr float kRowHeight = 128;
constexpr Vec2 kNameAt{120, 90};
// Kept free at the right of a name: a label may be as wide as its tile less 120 and 14 units.
constexpr float kNameMargin = 14;

// Places for one orientation. The columns, firstRowDepth and closeAt are in the board's own units,
// while spinnerAt is stretched to the screen.
struct Layout {
    std::string_view board;
    std::string_view upperBand;
    std::string_view tile;
    float listHeight;
    std::array<float, 2> columns;
    float firstRowDepth;
    Vec2 closeAt;
    Vec2 spinnerAt;
};

constexpr Layout kWide{.board = "web_moregameAlert.png",
                       .upperBand = "web_alert_upper.png",
                       .tile = "game_box.png",
                       .listHeight = 435,
                       .columns = {210, 621},
                       .firstRowDepth = 68,
                       .closeAt = {788, 636},
                       .spinnerAt = {512, 360}};
constexpr Layout kTall{.board = "web_moregameAlert1.png",
                       .upperBand = "web_alert_upper1.png",
                       .tile = "game_box1.png",
                       .listHeight = 920,
                       .columns = {192, 560},
                       .firstRowDepth = 60,
                       .closeAt = {704, 987},
                       .spinnerAt = {384, 492}};

const Layout& layout() {
    return state.deviceOrientation == kLandscape ? kWide : kTall;
}

// The count must not be negative, as the cast would turn it into a huge one.
std::size_t tileCount() {
    return static_cast<std::size_t>(state.CallCount);
}

/// Of the full rows that so many tiles make.
float heightOf(std::size_t tiles) {
    // Whole division, so tiles 4 and 5 both give 2 rows, or 256 units. That lets addTile use the
    // same function for the depth of a tile's row.
    const std::size_t rows = tiles / 2;
    return static_cast<float>(rows) * kRowHeight;
}

}  // namespace

RingAlert_MoreGame::RingAlert_MoreGame() : WebPopup(state.AlertIndex_MoreGame, MoreGamesMode) {
    // showIcon sets this after the last icon, so each texture read below has been stored by then.
    if (state.isLoadedAllImageFromServer == 1) {
        addBoard();
        for (std::size_t i = 0; i < tileCount(); ++i) {
            iconSprites[i]->setTexture(state.webTexture[i]);
        }
        popIn();
    } else if (AdmobHelper::isInternetConnected()) {
        addWaitingSign();
        requestGames();
    } else {
        close();
        showMessageBox("No connection to store",
                       "Please check your internet connection and try again");
    }
}

// Builds everything at scale 0 and out of sight; popIn() reveals it. The names, links and tile
// count must be in the game state beforehand, because the tiles are made from them.
void RingAlert_MoreGame::addBoard() {
    dimSprite = &addDim({.opacity = kDimOpacity, .visible = false});
    boardSprite = &addSprite(*this, layout().board, {.at = middle(), .scale = 0, .visible = false});

    const float width = boardSprite->size.x;
    auto& scrollView = boardSprite->add<ScrollView>(
        {.at = {0, 18}}, Vec2{width, layout().listHeight}, Vec2{width, heightOf(tileCount())},
        ScrollView::Direction::vertical, ScrollView::Ends::bounce);
    for (std::size_t i = 0; i < tileCount(); ++i) addTile(scrollView.content(), i);

    // Added after the list, so that rows scrolled up pass beneath it.
    addCentred(*boardSprite, layout().upperBand);
    addCloseButton(*boardSprite, layout().closeAt);
}

void RingAlert_MoreGame::addTile(Node& list, std::size_t index) {
    // Heights count from the bottom of the list. With 6 tiles on the wide board the list is 384
    // high, and tile 3 lands in the column at 621, at height 384 - 68 - 128 = 188.
    const Vec2 at{layout().columns[index % 2],
                  heightOf(tileCount()) - layout().firstRowDepth - heightOf(index)};
    // Holds the index and not the link, which is looked up at the moment of the press.
    const auto onwebMoreApp = [index] { openGame(state.webStrMoregameURL[index]); };
    auto& tile = list.add<Button>({.at = at}, layout().tile, onwebMoreApp, kPressZoom);

    // Tiles are added in rising order, so an icon's place in this vector is the index of its game.
    iconSprites.push_back(&addSprite(tile, "web_icon.png", {.at = {59, 59.5f}}));
    tile.add<Label>({.at = kNameAt}, state.webStrName[index],
                    Label::Style{.font = "Arial_Rounded_MT_Bold.ttf",
                                 .size = 18,
                                 .colour = {0, 0, 0, 255},
                                 .widest = tile.size.x - kNameAt.x - kNameMargin,
                                 .resolution = frame.scaleMin});
}

void RingAlert_MoreGame::popIn() {
    // Undoes the lock that addWaitingSign() put on touches.
    TouchStatus(true);
    dimSprite->visible = boardSprite->visible = true;
    boardSprite->run(sequence(scaleTo(0.5s, 1.1f * frame.scaleMin), scaleTo(0.2s, frame.scaleMin)));
}

void RingAlert_MoreGame::addWaitingSign() {
    TouchStatus(false);
    waitingLayer = &add<Layer>({.z = 15});
    addSprite(*waitingLayer, "web_connecting_alert.png",
              {.at = middle(), .scale = frame.stretch(), .opacity = kDimOpacity});
    addSprite(*waitingLayer, "web_progress_loading.png",
              {.at = frame.stretched(layout().spinnerAt), .scale = frame.scaleMin})
        .run(forever(turnBy(1.5s, 360)));
}

void RingAlert_MoreGame::requestGames() {
    const auto giveUp = [this] {
        waitingLayer->remove();
        signalClosed();
    };
    // The callbacks may hold a bare `this`, because the chain drops them once this popup has been
    // removed.
    chain.requestList({.path = "/webservice/api/moregames/61",
                       .file = kListFile,
                       .format = {"moregame", "icon", "appname", GameState::kMostGames},
                       .isWanted = [this] { return isOpen(); },
                       .heading = "Http Test, dump data: ",
                       .onFailure = giveUp,
                       .onList = [this](const auto& games) { readGames(games); }});
}

// The state is filled first, since addBoard() reads names from it, and the board comes before
// requestIcon(), which needs the size of an icon sprite.
void RingAlert_MoreGame::readGames(const std::optional<GameList>& games) {
    if (!games) return close();
    for (const auto& [index, icon, link, name] : *games) {
        const auto entry = static_cast<std::size_t>(index);
        state.webStrIconURL[entry] = icon;
        state.webStrMoregameURL[entry] = link;
        state.webStrName[entry] = name;
        logLine("URL Value icon is%d: %s", index, icon.c_str());
        logLine("URL Value ituneslink is%d: %s", index, link.c_str());
        logLine("URL Value appname is%d: %s", index, name.c_str());
    }
    addBoard();
    requestIcon();
}

void RingAlert_MoreGame::requestIcon() {
    // The size asked for is the one on the screen, so an icon is not kept with more pixels than it
    // can show.
    chain.getProfilePictureFromServer(state.webStrIconURL[nextIconIndex],
                                      iconSprites[nextIconIndex]->size * frame.scaleMin,
                                      [this](const WebPicture& icon) {
                                          // The next request is made in showIcon(), so a null
                                          // texture or a popup that is no longer open ends the
                                          // fetching here.
                                          if (icon.texture && acceptPicture())
                                              showIcon(icon.texture);
                                      });
}

void RingAlert_MoreGame::showIcon(TextureRef icon) {
    iconSprites[nextIconIndex]->setTexture(icon);
    // The sprite has been given the icon by now, since this moves it away. The index steps on in
    // the same statement and from here on means the next icon.
    state.webTexture[nextIconIndex++] = std::move(icon);
    // True for the first icon alone: the board shows itself then, and the later icons appear on it
    // as they arrive.
    if (!boardSprite->visible) {
        popIn();
        waitingLayer->remove();
    }
    if (nextIconIndex < tileCount()) return requestIcon();
    // Reached once the index equals the tile count, for example 6 after the sixth icon. From then
    // on a new grid needs no connection.
    state.isLoadedAllImageFromServer = 1;
}

}  // namespace game
