#pragma once

#include <array>

#include "screens/step_scene.h"

namespace game {

/// The end of every dish: the banner that invites a taste, the camera, and the framed photo.
///
/// The photo is taken a second after the scene starts, while the dish is still whole, and waits in
/// its frame above the screen. The camera only brings it in.
class PhotoScene : public StepScene {
protected:
    /// `buttonLock` is the pause after the frame's Rate, Share and More.
    PhotoScene(Ads ads, Seconds buttonLock);

    void addTapBanner(Scale bannerScale);
    void addCameraButton();
    void showCamera() { cameraButton->visible = true; }
    /// Takes the photo and builds the frame around it.
    void CrateFrema();
    /// Handles a touch that has begun. Returns false if it is left for the dish.
    bool touchPhoto();

    /// Called when the stored poster is about to open. Returns false to have an ad in its place.
    virtual bool prepareForPoster() = 0;

private:
    void addFrame(TextureRef photo);
    void onCamera();
    void showInterstitial();
    void touchFrameButtons();
    void pressFrameButton(Sprite& button, Seconds lock, std::function<void()> action);
    void share();
    std::array<Sprite*, 4> frameButtons() const;

    Seconds buttonLock;
    Sprite* tapBanner = nullptr;
    Sprite* cameraButton = nullptr;
    Sprite* photoFrame = nullptr;
    Sprite* frameHomeButton = nullptr;
    Sprite* frameRateButton = nullptr;
    Sprite* frameShareButton = nullptr;
    Sprite* frameMoreButton = nullptr;
    bool isFrameShown = false;
};

}  // namespace game
