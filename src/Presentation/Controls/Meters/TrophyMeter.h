#pragma once

#include "Presentation/Bases/VtxControl.h"

#include <string>

namespace Quandrel::Games {
class Image;
class Image3Patch;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// The base of the level and rank meters: a number, and a bar that counts trophies towards a reward and the next number.
class TrophyMeter : public VtxControl {
public:
    /// The caller's animation of the reward, played while the bar is full.
    using RewardCallback = Callback<IPromise<>()>;

    /// Zero without a reward icon.
    Engine::Vector2 GetRewardIconPosInSpaceOf(const Engine::Transform& target) const;

protected:
    /// What sets one kind of meter apart. Times are in seconds.
    struct Measures {
        float ProgressFillMin = 0;
        float ProgressFillMax = 0;
        float ProgressFillMaxMax = 0; ///< At the highest step, where the bar has no reward at its end.
        bool HidesEmptyFill = false;
        Engine::Vector2 RewardIconCentre{}; ///< From its pivot.
        float GlowHoldTime = 0;
        float RestTime = 0; ///< After a promotion.
    };

    /// A level or a rank.
    struct Standing {
        int Number = 0;
        int Progress = 0;
        int Max = 0;
        bool IsHighest = false;
    };

    static constexpr float GlowScale = 1.9f;

    explicit TrophyMeter(const Measures& measures) : measures(measures) {}

    static std::string ProgressText(int progress, int max);
    float FillWidth(const Standing& standing) const;

    /// Counts on within the same step. A meter without a count does nothing.
    IPromise<> Advance(Standing next);

    /// Fills the bar, awaits the reward, changes the number and counts what is left over. A meter without a reward does nothing.
    IPromise<> Promote(Standing next, RewardCallback onReward, Action onNumberChanged = nullptr);

    Standing shown;
    Ref<Image> glow;
    Ref<Image> iconTrophy;
    Ref<Label> maxLabel;
    Ref<Label> numberLabel;
    Ref<Image3Patch> progressFill;
    Ref<Label> progressLabel;
    Ref<Image> rewardIcon;

private:
    IPromise<> Progress_Animate(float delay, int startValue, int endValue, int maxValue);
    void ProgressLabel_Focus();
    void ProgressLabel_Blur(float alpha);
    void ShowStartOf(const Standing& next);

    Measures measures;
};

} // namespace Quandrel::Games::Vtx
