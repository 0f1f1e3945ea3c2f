#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Game/Hud/MatchCommentaryMeter.h"

#include <array>

namespace Quandrel::Games {
class Image;
class Image3Patch;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

enum class ShotQualityMode { None, Backspin, Power, Topspin };

struct ShotQualityColors {
    Engine::Color Current; ///< Up to the quality that the shot would have had without its boost.
    Engine::Color Boost;

    bool operator==(const ShotQualityColors&) const = default;
};

namespace VtxColors {
ShotQualityColors GetShotQualityModeColors(ShotQualityMode mode);
} // namespace VtxColors

/// A bar that grows to a shot's quality, with the part that a boost has added in green.
class ShotQualityMeter final : public MatchCommentaryMeter {
public:
    /// It starts disabled.
    static Ref<ShotQualityMeter> Create(const CreateArgs& args);

    /// The qualities with and without the boost are fractions of the bar. Without a mode nothing happens.
    void Show(float actual, float current, ShotQualityMode mode, bool showBolts);

    void SetAlpha(float value) override;

private:
    void Build(const Ref<QdTexture>& texture);

    void AnimateBoostBolts();
    void PulseGlow();
    IPromise<> Squash();
    IPromise<> StrikeBottomBolt();
    IPromise<> Strike(Ref<Image> bolt, float delay, Engine::Vector2 scale, Engine::Vector2 move);

    Ref<Image3Patch> imgBase;
    Ref<Image3Patch> imgBoost;
    Ref<Image3Patch> imgCurrent;
    Ref<Image3Patch> imgBoostBlur;
    std::array<Ref<Image>, 3> bolts; ///< Bottom, top, middle.
};

} // namespace Quandrel::Games::Vtx
