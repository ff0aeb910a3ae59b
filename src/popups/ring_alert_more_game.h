#pragma once

#include "popups/web_popup.h"

namespace game {

/// The grid of the maker's other games. The main screen keeps one out of sight to fetch them into
/// the game state; once all are there, any screen builds its own from that at once.
class RingAlert_MoreGame final : public WebPopup {
public:
    static constexpr const char* kListFile = "moregame.json";

    RingAlert_MoreGame();

private:
    void addBoard();
    void addTile(Node& list, std::size_t index);
    void popIn();

    void addWaitingSign();
    void requestGames();
    void readGames(const std::optional<GameList>& games);
    void requestIcon();
    void showIcon(TextureRef icon);

    Sprite* dimSprite = nullptr;
    Layer* waitingLayer = nullptr;
    Sprite* boardSprite = nullptr;
    std::vector<Sprite*> iconSprites;
    std::size_t nextIconIndex = 0;
};

}  // namespace game
