// The steps that decide when other steps run.

#include <algorithm>

#include "engine/action/action.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Runs its steps one after another. The time a finished step leaves over goes to the next step
// within the same call, so no time is lost at the joints: a 0.5 s wait that has run for 0.4 s and
// is given 0.2 s hands on 0.1 s.
class Sequence final : public Step {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override {
        current_ = 0;
        // Only the first step starts here. Each later one starts when its turn comes, so it reads
        // the node as the steps before it have left it.
        if (!steps_.empty()) steps_.front()->start(node);
    }

    std::optional<Seconds> advance(Run& run, Seconds time) override {
        while (current_ < steps_.size()) {
            const auto left = steps_[current_]->advance(run, time);
            // A step may have stopped the whole action from inside a call, so `isOver` is tested
            // before anything else is started or advanced.
            if (!left || run.isOver) return std::nullopt;
            time = *left;
            if (++current_ < steps_.size()) steps_[current_]->start(run.node);
        }
        return time;
    }

private:
    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Together final : public Step {
public:
    explicit Together(std::vector<Action> steps)
        : steps_(std::move(steps)), isDone_(steps_.size()) {}

    void start(Node& node) override {
        // Clearing the marks lets a surrounding `Repeat` run the same steps again.
        isDone_.assign(steps_.size(), false);
        for (const Action& step : steps_) step->start(node);
    }

    std::optional<Seconds> advance(Run& run, Seconds time) override {
        // The result is the smallest remainder, that of the step that took longest: with 0.1 s and
        // 0.2 s left over, 0.1 s goes on. A step that was done in an earlier frame would leave all
        // of `time`, which is the value begun with, so skipping it changes nothing.
        std::optional<Seconds> leftByAll = time;
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            if (isDone_[i]) continue;
            const auto left = steps_[i]->advance(run, time);
            if (run.isOver) return std::nullopt;
            isDone_[i] = left.has_value();
            leftByAll = std::min(leftByAll, left);  // "Not finished" is less than any time.
        }
        return leftByAll;
    }

private:
    std::vector<Action> steps_;
    std::vector<bool> isDone_;
};

class Repeat final : public Step {
public:
    Repeat(std::optional<std::uint32_t> times, Action body)
        : times_(times), body_(std::move(body)) {}

    void start(Node& node) override {
        rounds_ = 0;
        body_->start(node);
    }

    std::optional<Seconds> advance(Run& run, Seconds time) override {
        // An empty `times_` equals no number, which makes the loop endless. With zero times the
        // body is never advanced and all the time is handed back.
        while (rounds_ != times_) {
            const auto left = body_->advance(run, time);
            if (!left || run.isOver) return std::nullopt;
            if (++rounds_ == times_) return left;
            body_->start(run.node);
            // A body that takes no time runs once a frame, or the frame would never end.
            if (*left == time) return std::nullopt;
            time = *left;
        }
        return time;
    }

private:
    std::optional<std::uint32_t> times_;
    Action body_;
    std::uint32_t rounds_ = 0;
};

// Acts in `advance`, not in `start`, and hands back all its time, so a sequence goes on to its
// next step in the same frame.
class Instant final : public Step {
public:
    explicit Instant(std::function<void(Node&)> change) : change_(std::move(change)) {}

    void start(Node&) override {}

    std::optional<Seconds> advance(Run& run, Seconds time) override {
        change_(run.node);
        return time;
    }

private:
    std::function<void(Node&)> change_;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> steps) {
    return std::make_unique<Together>(std::move(steps));
}

Action repeat(std::uint32_t times, Action body) {
    return std::make_unique<Repeat>(times, std::move(body));
}

Action forever(Action body) {
    return std::make_unique<Repeat>(std::nullopt, std::move(body));
}

Action change(std::function<void(Node&)> how) {
    return std::make_unique<Instant>(std::move(how));
}

Action call(std::function<void()> function) {
    return change([function = std::move(function)](Node&) { function(); });
}

Action show() {
    return change([](Node& node) { node.visible = true; });
}

Action hide() {
    return change([](Node& node) { node.visible = false; });
}

}  // namespace engine
