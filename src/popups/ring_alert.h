#pragma once

#include "popups/web_popup.h"

namespace game {

/// The poster of another of the maker's games. Five take turns on the main screen, and the one
/// that was closed last comes back from its stored picture after a photo.
class RingAlert final : public WebPopup {
public:
    /// `FreshPosterMode` or `CachedPosterMode`.
    explicit RingAlert(int kind);

    /// Whether `CachedPosterMode` has a poster to show.
    static bool hasStoredPoster();

private:
    void addPoster();
    void requestBanners();
    void readBanners(const std::optional<GameList>& banners);
    void showStoredPicture();
    void forgetStoredPictures();
    void showDownloadedPicture(const WebPicture& picture);
    Action slideIn(TextureRef picture);
    void generatePosterImage(std::shared_ptr<const std::string> file) const;

    void touchBegan(const Touch& touch) override;
    Action leave() override;

    Action moveToHeight(Seconds time, float aboveMiddle) const;
    Vec2 shownSize() const { return posterSprite->size * frame.scaleMin; }
    std::string picturePath() const;

    const int turn;  ///< Of the poster on show; closing it moves the stored turn on.
    Sprite* posterSprite = nullptr;
};

}  // namespace game
