#pragma once

#include <optional>
#include <variant>

namespace Quandrel::Games {

// A looper's `Step` moves a tween's elapsed time after each report, and answers whether the tween is complete.

/// Plays once.
class Single {
public:
    bool Step(float timeTarget, float deltaTime, float& timeElapsed) const;
};

/// Restarts from the beginning, for ever when there is no limit.
class Repeat {
public:
    /// `preDelay` holds the start of every pass, in seconds.
    explicit Repeat(std::optional<int> maxLoops = {}, float preDelay = 0) : maxLoops(maxLoops), preDelay(preDelay) {}

    bool Step(float timeTarget, float deltaTime, float& timeElapsed);

private:
    std::optional<int> maxLoops;
    float preDelay;
    int loopCounter = 0;
    float preDelayElapsed = 0;
};

/// Runs forwards, then backwards. Each turn counts one loop, so a limit of 2 ends back at the start.
class BackAndForth {
public:
    explicit BackAndForth(std::optional<int> maxLoops = {}) : maxLoops(maxLoops) {}

    bool Step(float timeTarget, float deltaTime, float& timeElapsed);

private:
    std::optional<int> maxLoops;
    int loopCounter = 0;
};

/// How a tween's time runs. It is a value: each tween steps its own copy.
using ILooper = std::variant<Single, Repeat, BackAndForth>;

} // namespace Quandrel::Games
