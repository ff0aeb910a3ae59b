/*
 * Takes the ingredients of a recipe to one container, one after another. Each row becomes a Tool
 * in addIngredients, start brings in the first, and a drop picks a use overload by the row's how.
 * Tipped, shaken and spooned tools run a timed sequence that ends in nextTool, which advances
 * step; a cracked one goes to crack instead. The sequences hold references to tools and rows, so
 * neither the vector nor the recipe may be moved or destroyed while the scene runs.
 */
#include "dishes/shared/pour_scene.h"

namespace game {
namespace {

/// The beat of a hand-over: praise, leave, come in, ask.
constexpr Seconds kBeat = 1.2s;
constexpr int kBehindRimZ = 4;

void changeLook(Sprite* sprite, std::string_view picture) {
    if (!picture.empty()) sprite->setPicture(picture);
}

}  // namespace

void PourScene::addIngredients(Sprite& into, std::span<const Ingredient> recipe) {
    // Set before the loop, because addTool hangs each layer on it.
    container = &into;
    tools.reserve(recipe.size());
    for (const Ingredient& row : recipe) tools.push_back(addTool(row));
}

PourScene::Tool PourScene::addTool(const Ingredient& row) {
    const auto* spooned = std::get_if<Spooned>(&row.how);
    const auto* tipped = std::get_if<Tipped>(&row.how);
    Tool tool{
        .row = row,
        .sprite = addProp(row.tool, frame.stretched(kWaitingX, row.waitsAtY),
                          {.z = std::holds_alternative<Shaken>(row.how) ? 1 : 0}),
        // A spoonful lands all at once; everything else fades in.
        .layer = addCentred(*container, row.layer,
                            spooned ? Pose{.visible = false} : Pose{.opacity = 0}),
    };
    if (!row.contents.empty()) tool.contents = &fill(tool.sprite, row.contents, row.rim);

    for (const std::string_view piece : row.pieces) {
        // Three named pieces give three sprays. With no names the first pass still adds one, and
        // the second stops because sprays is no longer empty. Without a definition there is none.
        if (row.spray.definition.empty() || (piece.empty() && !tool.sprays.empty())) break;
        tool.sprays.push_back(&addSpray(tool.sprite, row.spray, piece));
    }
    if (spooned) {
        tool.carried = &addProp("brus1_spoon.png", frame.stretched(kSpoonWaitsAt));
        tool.heap = &fill(*tool.carried, spooned->heap);
    }
    if (tipped && !tipped->stream.first.empty()) {
        // Added to the scene and not to the tool, so the stream does not tilt with it.
        tool.stream = &addStream(*this, tipped->stream,
                                 {.at = frame.tableTop(tipped->streamAt), .scale = frame.scaleMin});
    }
    return tool;
}

// Unlike nextTool, this leaves the input as it is. The recipe must not be empty, since bringIn
// reads current().
void PourScene::start() {
    bringIn();
    after(kBeat, [this] {
        DelayVocal();
        pointAtTool();
    });
}

void PourScene::bringIn() {
    const Tool& tool = current();
    ComeBowlEffect(tool.sprite, frame.stretched(tool.row.comesTo));
    if (tool.heap) ComeBowlEffect(*tool.carried, frame.stretched(kSpoonComesTo));
}

void PourScene::DelayVocal() {
    if (!current().row.voice.empty()) playVocla(current().row.voice);
}

void PourScene::grab(Sprite& sprite) {
    pickUp(sprite);
    sprite.setZ(kCarriedZ);
    TapSound();
    ArrowMove(frame.tableTop(style.pickHint));
}

void PourScene::onTouchesBegan() {
    if (!isPouring()) return;
    const Tool& tool = current();
    // For a spooned row the child takes the spoon, while the bowl is what must be ready and
    // changes its look. Otherwise both are the same sprite.
    if (!tool.carried->holds(touchPoint) || !isReady(tool.sprite)) return;
    grab(*tool.carried);
    changeLook(&tool.sprite, tool.row.looks.held);
}

void PourScene::onTouchesMoved() {
    if (!isPouring()) return;
    Tool& tool = current();
    if (!carry(*tool.carried, targetOf(tool))) return;
    TouchStatus(false);
    std::visit([&](const auto& how) { use(tool, how); }, tool.row.how);
}

void PourScene::onTouchesEnded() {
    if (!isPouring() || !letGo()) return;
    const Tool& tool = current();
    onMissedDrop();
    tool.carried->run(sequence(jumpBack(homePosition), wait(0.2s)));
    if (!tool.row.looks.held.empty()) {
        after(style.restsAfter, [&tool] { tool.sprite.setPicture(tool.row.tool); });
    }
    after(0.8s, [this, &tool] {
        tool.sprite.setZ(kPutBackZ);
        pointAbove(tool.sprite.position);
    });
}

void PourScene::use(Tool& tool, const Tipped& how) {
    tool.sprite.opacity = kUsed;
    // The pour starts at 1 s and ends at 3.3 s, while the layer's fade of 2.5 s runs on until 3.5
    // s. The hand-over adds twice 1.2 s, so the next tool comes in at about 5.7 s.
    tool.sprite.run(
        sequence(together(jumpTo(0.5s, frame.tableTop(how.at), 130), turnTo(0.5s, how.tilt)),  //
                 wait(0.5s), call([&] { startPour(tool, how); }),                              //
                 wait(2.3s), call([&, this] { endPour(tool); })));
}

void PourScene::startPour(Tool& tool, const Tipped& how) {
    if (how.dipsBehindRim) tool.sprite.setZ(kBehindRimZ);
    DelaySound(how.sound);
    changeLook(&tool.sprite, tool.row.looks.pouring);
    for (Particles* spray : tool.sprays) spray->restart();
    if (tool.stream) tool.stream->visible = true;
    tool.layer.run(fadeIn(2.5s));
    if (tool.contents) {
        changeLook(tool.contents, how.tiltedContents);
        tool.contents->run(fadeOut(how.emptiesIn));
    }
}

void PourScene::endPour(Tool& tool) {
    for (Particles* spray : tool.sprays) style.cutsSpraysOff ? cutOff(*spray) : spray->stop();
    if (tool.stream) tool.stream->visible = false;
    changeLook(&tool.sprite, tool.row.looks.after);
    tool.sprite.run(straightenUp());
    handOver(tool, Side::top);
}

void PourScene::use(Tool& tool, const Shaken& how) {
    // A shaken row must have a spray, as front() on an empty vector is undefined.
    const Shaker shaker{tool.sprite, *tool.sprays.front(), tool.row.looks.pouring, !how.swing};
    // Without a swing both ends are the same place, so a grinder works on the spot.
    tool.sprite.run(
        sequence(shaker.shakeAt(frame.tableTop(how.at), frame.tableTop(how.swing.value_or(how.at))),
                 wait(0.2s), call([&, this] { endShake(tool, how); })));
    tool.layer.run(sprinkled());
}

void PourScene::endShake(Tool& tool, const Shaken& how) {
    cutOff(*tool.sprays.front());
    praise(container->position);
    tool.sprite.run(sequence(turnTo(0.1s, 0), how.jumpsHome ? jumpBack(homePosition) : wait(0s)));
    changeLook(&tool.sprite, tool.row.looks.after);

    // Does not hold up the next timer: with the default of 1.2 s the old tool leaves just as the
    // next comes in, and a longer leavesAfter makes them overlap. The reference still means the
    // old tool after step has moved on.
    after(how.leavesAfter, [&tool] { CommonExitWithEffect(tool.sprite, Side::top); });
    after(kBeat, [this, &tool] {
        tool.sprite.opacity = kUsed;
        nextTool();
    });
}

void PourScene::use(Tool& tool, const Spooned& how) {
    tool.carried->opacity = kUsed;
    tool.carried->run(
        sequence(spoonIn(*tool.carried, *tool.heap, tool.layer, frame.tableTop(how.at), frame),
                 call([this, &tool] { handOver(tool, Side::right); })));
}

void PourScene::handOver(Tool& tool, Side exit) {
    DelaySound(SoundKind::stopAll);
    praise(container->position);
    run(sequence(wait(kBeat), call([&tool, exit] { CommonExitWithEffect(tool.sprite, exit); }),
                 wait(kBeat), call([this] { nextTool(); })));
}

void PourScene::nextTool() {
    ++step;
    // With three tools step is 4 after the last one, so isPouring turns false and current() must
    // no longer be called.
    if (!isPouring()) return afterLastTool();

    if (style.speaksOnArrival) DelayVocal();
    bringIn();
    after(kBeat, [this] {
        if (!style.speaksOnArrival) DelayVocal();
        pointAtTool();
        TouchStatus(true);
    });
}

}  // namespace game
