#pragma once

#include "screens/screen.h"

namespace game {

/// A tool keeps its state in its opacity: one step below opaque, which nobody can see, is "used".
inline constexpr int kUsed = 254;
/// A carried tool is above the props and the menu, and below the pointing hand.
inline constexpr int kCarriedZ = 15;
inline constexpr int kPutBackZ = 5;
/// Tools wait for their turn to the right of the design frame.
inline constexpr float kWaitingX = 1008;

enum class Ads {
    none,
    banner,        ///< A dish's first step.
    interstitial,  ///< Every later step; it shows the banner too.
};

struct TableSetup {
    float tableLine = 305;  ///< See DesignFrame.
    Ads ads = Ads::interstitial;
    std::string_view table = "table.png";
    float tableY = 305;
};

enum class SoundKind { pour = 1, powder = 2, stopAll = 99 };

/// The pouring loops keep no id: only `stopAll` ends them.
void DelaySound(SoundKind kind);
/// One of fifteen words of praise.
void onFeedBackSound();
/// Stars, their sparkle and a word of praise.
void DelayParticle(Node& parent, Vec2 place);

/// The way back of a tool that was let go.
Action jumpBack(Vec2 home);

/// The kitchen table with the hands that show a child what to do, and a tool to carry over it.
class TableScene : public Screen {
public:
    /// The pointing hand bobs at a place until `hidePointer`.
    void ArrowMove(Vec2 place);
    void pointAbove(Vec2 place);
    void hidePointer() { pointerHand->visible = false; }
    void praise(Vec2 place) { DelayParticle(*this, place); }

    /// A hidden hand that points up.
    Sprite& addHand();
    /// A hand that keeps tapping.
    Sprite& addTapHand(Vec2 at, bool isShown);

    bool isDragging = false;

protected:
    explicit TableScene(const TableSetup& setup);

    /// Takes a tool to the finger, and remembers where it stood.
    void pickUp(Node& tool);
    /// Moves the tool with the finger. The moment it touches the target the drag is over.
    bool carry(Node& tool, const Rect& target);
    /// Ends the drag, if there is one, and says whether there was.
    bool letGo();
    /// Whether a touch may pick a tool that has to be unused and standing still.
    bool isReady(const Node& tool) const;

    void touchEnded(const Touch& touch) override;

    Vec2 homePosition{};

private:
    Sprite* pointerHand = nullptr;
};

}  // namespace game
