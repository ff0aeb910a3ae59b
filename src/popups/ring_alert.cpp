/*
 * Shows a poster for another game, either a fresh one chosen by the web service or the one kept
 * from last time. The fresh path goes from `requestBanners` to `readBanners`, which picks the
 * stored file or a download; both paths end in `slideIn`. `turn` ties everything together: it
 * selects the list, the stored link, the stored flag and the picture file. Leaving a fresh poster
 * moves the turn on for the next opening.
 */
#include "popups/ring_alert.h"

#include <cstdio>

#include "app/admob_helper.h"
#include "app/keys.h"
#include "app/state.h"
#include "engine/core/worker.h"
#include "engine/render/resize.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"

namespace game {
namespace {

constexpr int kTurns = 5;
constexpr float kBelowScreen = -1500;

struct Layout {
    std::string_view placeholder;
    const char* pictureKey;
    Vec2 closeAt;
    float swing;  ///< How far the poster bounces about the middle.
};

constexpr Layout kWide{"web_poster1.png", "bannerlandscape", {885, 655}, 30};
constexpr Layout kTall{"web_posterPortrait.png", "bannerportrait", {655, 885}, 40};

const Layout& layout() {
    return state.deviceOrientation == kLandscape ? kWide : kTall;
}

}  // namespace

// A fresh poster takes the turn that is due, a cached one the turn shown last. If there is no
// connection or no stored picture, the popup closes before `posterSprite` is set.
RingAlert::RingAlert(int kind)
    : WebPopup(state.AlertIndex, kind),
      turn(store().getInt(kind == FreshPosterMode ? keys::kPosterTurn : keys::kLastPoster)) {
    const bool isFresh = kind == FreshPosterMode;
    if (!(isFresh ? AdmobHelper::isInternetConnected() : hasStoredPoster())) {
        close();
        return;
    }
    addPoster();
    isFresh ? requestBanners() : showStoredPicture();
}

bool RingAlert::hasStoredPoster() {
    // This looks at the same turn that a cached popup takes for itself, so the flag belongs to the
    // file that `picturePath` will name.
    return store().getBool(keys::posterIsStored(store().getInt(keys::kLastPoster)));
}

void RingAlert::addPoster() {
    // The sprite waits hidden below the screen with a placeholder, which `slideIn` replaces with
    // the real picture.
    posterSprite = &addSprite(*this, layout().placeholder,
                              {.at = {middle().x, kBelowScreen * frame.scaleY},
                               .scale = frame.scaleMin,
                               .visible = false});
    addCloseButton(*posterSprite, layout().closeAt);
}

void RingAlert::requestBanners() {
    chain.requestList({.path = "/webservice/api/banner/61",
                       .file = "bannerFile.json",
                       .format = {"banner" + std::to_string(turn), layout().pictureKey},
                       .isWanted = [this] { return isOpen(); },
                       .onFailure = [this] { close(); },
                       .onList = [this](const auto& banners) { readBanners(banners); }});
}

void RingAlert::readBanners(const std::optional<GameList>& banners) {
    if (!banners) return close();
    // An empty list is not a failure: the address and link already in the state stay in use. Of
    // several entries the last one counts.
    if (!banners->empty()) {
        state.webPosterURL = banners->back().picture;
        state.webPosterGameLink = banners->back().link;
    }
    // The old link must be compared before it is overwritten below. If turn 2 was stored for game
    // A and the list now names B, the flag drops and B's picture is downloaded; if it still names
    // A, the stored file is shown.
    if (store().getString(keys::posterLink(turn)) != state.webPosterGameLink) {
        store().set(keys::posterIsStored(turn), false);  // That picture is another game's.
    }
    store().set(keys::posterLink(turn), state.webPosterGameLink);

    if (store().getBool(keys::posterIsStored(turn))) return showStoredPicture();
    chain.getProfilePictureFromServer(
        state.webPosterURL, shownSize(),
        [this](const WebPicture& picture) { showDownloadedPicture(picture); });
}

void RingAlert::showStoredPicture() {
    chain.loadPicture(picturePath(), shownSize(), [this](const WebPicture& picture) {
        if (picture.texture) return posterSprite->run(slideIn(picture.texture));
        // A flag promised a file that could not be read. Clearing the flags of all five turns
        // makes the next fresh posters download again.
        if (openedAs == FreshPosterMode) forgetStoredPictures();
        close();
    });
}

void RingAlert::forgetStoredPictures() {
    for (int each = 1; each <= kTurns; ++each) store().set(keys::posterIsStored(each), false);
    state.webPosterGameLink.clear();
}

void RingAlert::showDownloadedPicture(const WebPicture& picture) {
    if (!picture.texture) return close();
    if (!acceptPicture()) return;
    // Saving waits until the poster has arrived. The callback shares ownership of the file's
    // bytes, so they last until then.
    posterSprite->run(sequence(slideIn(picture.texture),
                               call([this, file = picture.file] { generatePosterImage(file); })));
}

// The texture, the visibility and the dimming change as soon as this is called; only the returned
// moves wait to be run. The wide poster overshoots to 30 above the middle, dips to 30 below and
// settles after 0.8 s.
Action RingAlert::slideIn(TextureRef picture) {
    posterSprite->setTexture(std::move(picture));
    posterSprite->visible = true;
    addDim({.z = -1, .opacity = 0}).run(fadeTo(1s, kDimOpacity));
    return sequence(moveToHeight(0.4s, layout().swing), moveToHeight(0.2s, -layout().swing),
                    moveToHeight(0.2s, 0));
}

void RingAlert::generatePosterImage(std::shared_ptr<const std::string> file) const {
    // The job takes copies of all it needs and never touches the popup, which may be gone before
    // the worker is done.
    worker().post([file = std::move(file), path = picturePath(), factor = frame.scaleMin] {
        std::remove(path.c_str());  // Should the saving fail, another game must not stand in.
        if (auto image = Image::decode(*file)) {
            // The picture is stored at the size the screen needs: at a factor of 0.5, 1000 by 600
            // becomes 500 by 300.
            const Vec2 storedSize = Vec2(image->width, image->height) * factor;
            resized(std::move(*image), storedSize).savePng(path);
        }
    });
}

void RingAlert::touchBegan(const Touch& touch) {
    const bool isDialogUp = state.AlertIndexEx != 0;
    // A cached poster does not react to taps, nor does a fresh one while a dialog lies over it.
    if (mode != FreshPosterMode || isDialogUp) return;
    if (!posterSprite->visible || !posterSprite->holds(touch.point)) return;
    // The link is looked up by turn, so the tap opens the game that `readBanners` recorded for
    // this poster.
    state.webPosterGameLink = store().getString(keys::posterLink(turn));
    openGame(state.webPosterGameLink);
}

Action RingAlert::leave() {
    if (openedAs == CachedPosterMode) return WebPopup::leave();
    // The flag does not wait for the worker to save the file; `showStoredPicture` copes with one
    // that cannot be read.
    store().set(keys::posterIsStored(turn), true);
    store().set(keys::kLastPoster, turn);
    // Turns run from 1 to 5 and wrap round: 4 leads to 5, and 5 to 1.
    store().set(keys::kPosterTurn, turn < kTurns ? turn + 1 : 1);
    return sequence(moveToHeight(0.3s, layout().swing), moveToHeight(0.3s, -layout().swing),
                    moveTo(0.4s, {posterSprite->position.x, kBelowScreen * frame.scaleY}));
}

Action RingAlert::moveToHeight(Seconds time, float aboveMiddle) const {
    // The offset is in design units: 40 at a vertical scale of 0.5 is 20 above the middle. The
    // sideways position is kept as it is when the action is made.
    return moveTo(time, {posterSprite->position.x, middle().y + aboveMiddle * frame.scaleY});
}

std::string RingAlert::picturePath() const {
    // Each turn has one file, such as webPoster3.png, which a later poster of the same turn
    // replaces.
    return writablePath("webPoster" + std::to_string(turn) + ".png");
}

}  // namespace game
