#pragma once

#include "popups/web_chain.h"

namespace game {

/// The framed icon of the maker's newest game, beside Play. It is hidden until its picture has
/// come, which the game state then keeps for the rest of the run.
class NewGameIcon final : public Sprite {
public:
    explicit NewGameIcon(float scaleMin);

    /// Shows the picture that is there, or asks for it.
    void requestNewGameIconWeb();
    /// Squeezes the frame, then opens the game's page.
    void press();

private:
    void readGames(const std::optional<GameList>& games);
    void showPicture();

    const float scaleMin;
    Sprite& webIcon;
    WebChain chain{*this};
};

}  // namespace game
