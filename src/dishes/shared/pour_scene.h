#pragma once

#include <span>
#include <vector>

#include "dishes/shared/ingredient.h"
#include "screens/step_scene.h"

namespace game {

/// A step in which ingredients come in one at a time and are carried to one container.
///
/// Each goes round the same loop: it comes in, is picked, is dropped on its target, pours, is
/// praised and leaves. The input is off from the drop until the next one is ready.
class PourScene : public StepScene {
protected:
    /// The habits in which the dishes differ.
    struct Style {
        Vec2 pickHint;         ///< Where the hand points while a tool is carried. Table-top.
        bool speaksOnArrival;  ///< The voice comes with the tool, not later with the hand.
        bool cutsSpraysOff;    ///< Falling pieces vanish when a pour ends.
        Seconds restsAfter{};  ///< When a tool that was let go stops looking held.
    };

    /// An ingredient on the table.
    struct Tool {
        const Ingredient& row;
        Sprite& sprite;
        Sprite& layer;
        Sprite* carried = &sprite;  ///< The tool itself, or its spoon.
        Sprite* contents = nullptr;
        Sprite* heap = nullptr;
        Sprite* stream = nullptr;
        std::vector<Particles*> sprays{};
    };

    PourScene(const TableSetup& setup, SceneMaker successor, const Style& style)
        : StepScene(setup, successor), style(style) {}

    /// Adds every ingredient's layer to the container, and its tool beside the screen.
    void addIngredients(Sprite& into, std::span<const Ingredient> recipe);
    /// The first ingredient comes in, and is asked for once it has landed.
    void start();
    /// The current ingredient jumps in.
    void bringIn();
    void DelayVocal();
    void pointAtTool() { pointAbove(current().sprite.position); }
    /// Takes a tool up with a click, and points at the container.
    void grab(Sprite& sprite);

    bool isPouring() const { return step <= tools.size(); }
    Tool& current() { return tools[step - 1]; }

    /// The last ingredient has left; the input is still off.
    virtual void afterLastTool() = 0;
    virtual void onMissedDrop() { TouchOff(0.9s); }
    virtual Rect targetOf(const Tool& tool) const { return frame.tableTop(tool.row.target); }
    virtual void crack(Tool&) {}

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;

    std::vector<Tool> tools;
    std::size_t step = 1;  ///< The current tool, from 1.
    Sprite* container = nullptr;

private:
    Tool addTool(const Ingredient& row);

    void use(Tool& tool, const Tipped& how);
    void use(Tool& tool, const Shaken& how);
    void use(Tool& tool, const Spooned& how);
    void use(Tool& tool, const Cracked&) { crack(tool); }
    static void startPour(Tool& tool, const Tipped& how);
    void endPour(Tool& tool);
    void endShake(Tool& tool, const Shaken& how);
    void handOver(Tool& tool, Side exit);
    void nextTool();

    Style style;
};

}  // namespace game
