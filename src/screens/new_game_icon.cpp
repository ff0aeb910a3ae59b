/*
 * Shows a game's icon from the web in a pulsing frame and opens its link on a press. A stored
 * texture is shown at once; otherwise a list is requested, readGames takes the link and the
 * picture's address from it, and the picture is fetched. All three are kept in the game state.
 */
#include "screens/new_game_icon.h"

#include "app/admob_helper.h"
#include "app/helpers.h"
#include "app/state.h"

namespace game {

NewGameIcon::NewGameIcon(float scaleMin)
    : Sprite("web_New_Game_Frame.png"),
      scaleMin(scaleMin),
      webIcon(addSprite(*this, "web_new_game_icon.png",
                        {.at = centre() + Vec2{0, 13}, .scale = 1.0784314f, .z = -1})) {
    run(forever(pulse(scaleMin, 0.95f, 0.25s)));
    addCentred(*this, "web_rays.png", {.z = -2}).run(forever(turnBy(4s, 360)));
}

void NewGameIcon::requestNewGameIconWeb() {
    // Hidden first, so that without a connection or a picture no empty frame is left standing.
    visible = false;
    if (state.isNewGameTextureLoaded) return showPicture();
    if (!AdmobHelper::isInternetConnected()) return;
    chain.requestList({.path = "/webservice/api/singlegame/61",
                       .file = "singlegame.json",
                       .format = {"singlegame", "icon"},
                       .logsPath = false,
                       .onList = [this](const auto& games) { readGames(games); }});
}

void NewGameIcon::readGames(const std::optional<GameList>& games) {
    if (!games) return;
    // Each offer overwrites the one before, so the last in the list is shown and linked.
    for (const ListedGame& offer : *games) {
        state.webStrIconURL1 = offer.picture;
        state.webIconLink_Stable = offer.link;
        logLine("URL Value icon is%d: %s", offer.index, offer.picture.c_str());
    }
    // The box is measured inside the frame, which is itself scaled: 100 units at a scaleMin of 0.5
    // ask for 50.
    const Vec2 shownSize = webIcon.boundingBox().size * scaleMin;
    chain.getProfilePictureFromServer(state.webStrIconURL1, shownSize,
                                      [this](const WebPicture& picture) {
                                          // The answer may come after Play has cleared isSplash.
                                          // Then nothing is stored or shown.
                                          if (!picture.texture || !state.isSplash) return;
                                          state.webNewGameTexture = picture.texture;
                                          state.isNewGameTextureLoaded = true;
                                          showPicture();
                                      });
}

void NewGameIcon::showPicture() {
    visible = true;
    webIcon.setTexture(state.webNewGameTexture);
}

void NewGameIcon::press() {
    TapSound();
    run(sequence(pulse(scaleMin, 0.95f, 0.15s),
                 call([] { openListedLink(state.webIconLink_Stable); })));
}

}  // namespace game
