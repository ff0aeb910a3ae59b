/*
 * Photographs the dish, presents the picture in a frame and shares it. The banner, the menu and
 * the camera button must exist before CrateFrema takes the photo and parks its frame above the
 * screen. touchPhoto then receives the touches: a press on the camera brings the frame in and sets
 * isFrameShown, and from there on touches go to the four frame buttons.
 */
#include "screens/photo_scene.h"

#include "app/admob_helper.h"
#include "app/screen_manager.h"
#include "app/settings.h"
#include "app/state.h"
#include "engine/desktop/desktop.h"
#include "engine/scene/canvas.h"
#include "engine/storage/files.h"
#include "popups/ring_alert.h"

namespace game {
namespace {

// Added to the banner's place when it is made and taken off again by the move that brings it in,
// so both must use the same value. kFrameDrop works the same way for the frame.
constexpr Vec2 kBannerDrop{0, 2000};
constexpr Vec2 kFrameDrop{0, 2200};
constexpr int kFrameZ = 50;

std::string photoPath() {
    return writablePath("RenderedImage.jpg");
}

Image photograph(const Node& subject) {
    Canvas photoTexture(director().visibleSize());
    // Opaque black, so that places where nothing is drawn have a colour. JPEG keeps no
    // transparency.
    photoTexture.clear({0, 0, 0, 255});
    photoTexture.capture(subject);
    return photoTexture.read();
}

}  // namespace

// The null successor makes this the last step: Next_Wait returns without changing the scene.
PhotoScene::PhotoScene(Ads ads, Seconds buttonLock)
    : StepScene({.tableLine = 400, .ads = ads}, nullptr), buttonLock(buttonLock) {}

void PhotoScene::addTapBanner(Scale bannerScale) {
    tapBanner = &addSprite(*this, "tap_to_eat.png",
                           {.at = frame.tableTop(406.962219f, 248.433762f) + kBannerDrop,
                            .scale = bannerScale,
                            .z = 10});
    addRays(*tapBanner, "tap_to_eat1.png");
    // The banner arrives 1.5 seconds in, rests until 3 and is gone at 4.
    tapBanner->run(sequence(wait(0.5s), moveBy(1s, -kBannerDrop, Ease::backInOut), wait(1.5s),
                            moveBy(1s, kBannerDrop, Ease::backInOut)));
}

void PhotoScene::addCameraButton() {
    cameraButton = &addSprite(
        *this, "BT_camera.png",
        {.at = frame.stretched(714, 848), .scale = frame.stretch(), .z = 10, .visible = false});
    cameraButton->run(
        forever(sequence(scaleTo(0.3s, 1.1f * frame.scaleX), scaleTo(0.3s, state.GolbalScal))));
}

void PhotoScene::CrateFrema() {
    textures().dropAll();

    // The picture gets the title but neither menu nor banner. All three changes are undone before
    // this call ends.
    menu->visible = tapBanner->visible = false;
    Sprite& title = addProp("loading_title.png", frame.stretched(384, 770));
    const Image photo = photograph(*this);
    title.remove();
    menu->visible = tapBanner->visible = true;

    // The frame shows the picture in hand, not the file: if the save fails, that is an older dish.
    photo.saveJpeg(photoPath());
    logLine("%s", photoPath().c_str());
    addFrame(std::make_shared<Texture>(photo));
}

void PhotoScene::addFrame(TextureRef photo) {
    photoFrame = &addSprite(*this, "whiteFrame.png",
                            {.at = frame.stretched(382.003296f, 526.975342f) + kFrameDrop,
                             .scale = frame.stretch(0.95f),
                             .z = kFrameZ});
    Sprite& print = addCentred(*photoFrame, "whiteFrame.png", {.z = -1});
    print.setTexture(std::move(photo));
    // A photo 1536 wide comes down to about 361. One of 1300 or less keeps its scale.
    if (print.size.x > 1300) print.scale = 0.235f;

    const auto addFrameButton = [this](std::string_view picture, float x) {
        // The scale of 0 hides the buttons until onCamera has brought the frame to its place.
        return &addProp(picture, frame.stretched(x, 60), {.scale = 0, .z = kFrameZ});
    };
    frameHomeButton = addFrameButton("BT_Home.png", 324);
    frameRateButton = addFrameButton("BT_Rate.png", 564);
    frameShareButton = addFrameButton("BT_Share.png", 444);
    frameMoreButton = addFrameButton("MS_BT_More_Game.png", 204);
}

std::array<Sprite*, 4> PhotoScene::frameButtons() const {
    return {frameHomeButton, frameRateButton, frameShareButton, frameMoreButton};
}

bool PhotoScene::touchPhoto() {
    // Reported as handled, so that the dish under a poster gets no touch.
    if (isCovered()) return true;
    if (isFrameShown) {
        touchFrameButtons();
        return true;
    }
    if (!cameraButton->visible || !cameraButton->holds(touchPoint)) return false;
    onCamera();
    return true;
}

void PhotoScene::onCamera() {
    cameraButton->stopActions();
    TapEffect(*cameraButton);
    TouchOff(3s);
    // This clears the buttons' own enabled flags, so they stay dead when the lock ends and
    // TouchStatus(true) switches the menu on again.
    stepMenu->disableAllButMore();
    playVocla("camera.mp3");
    ShowAd(false, false);
    // Comes while the frame is still moving, which it does from 0.2 to 1.2 seconds.
    after(0.8s, [this] { showInterstitial(); });

    photoFrame->run(sequence(wait(0.2s), moveBy(1s, -kFrameDrop, Ease::backInOut), call([this] {
                                 for (Sprite* button : frameButtons())
                                     button->scale = frame.scaleMin;
                             })));
    isFrameShown = true;
}

void PhotoScene::showInterstitial() {
    // prepareForPoster is asked only when a poster is stored.
    if (!RingAlert::hasStoredPoster() || !prepareForPoster()) return AdmobHelper::loadChartBoost();
    add<RingAlert>({.z = kPosterZ, .tag = kCoverTag}, CachedPosterMode);
}

void PhotoScene::touchFrameButtons() {
    if (frameHomeButton->holds(touchPoint)) {
        // Home leaves the scene, so its lock outlasts the half second before the change. The other
        // three stay here and get the input back after buttonLock.
        pressFrameButton(*frameHomeButton, 50s, ScreenManager::onLevelSelect);
    } else if (frameRateButton->holds(touchPoint)) {
        pressFrameButton(*frameRateButton, buttonLock,
                         [] { AdmobHelper::showMoreApps(settings::kStorePage); });
    } else if (frameShareButton->holds(touchPoint)) {
        pressFrameButton(*frameShareButton, buttonLock, [this] { share(); });
    } else if (frameMoreButton->holds(touchPoint)) {
        pressFrameButton(*frameMoreButton, buttonLock, [] { openUrl(settings::kStoreSearchPage); });
    }
}

void PhotoScene::pressFrameButton(Sprite& button, Seconds lock, std::function<void()> action) {
    audio().stopAllEffects();
    TapSound();
    button.run(pulse(frame.scaleMin, 1.05f, 0.1s));
    TouchOff(lock);
    after(0.5s, std::move(action));
}

void PhotoScene::share() {
    const auto showButtons = [this](bool areShown) {
        menu->visible = areShown;
        for (Sprite* button : frameButtons()) button->visible = areShown;
    };
    showButtons(false);
    const Image picture = photograph(*parent());
    // Comes before the save, so the buttons return even if that fails.
    showButtons(true);
    // Writes over the photo that CrateFrema saved under the same name. If the save fails, nothing
    // is shared.
    if (picture.saveJpeg(photoPath())) AdmobHelper::ShareImageJNI();
}

}  // namespace game
