#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Game/Hud/Commentary.h"
#include "Presentation/Game/Hud/ShotQualityMeter.h"
#include "Presentation/Game/Hud/ShotTimingMeter.h"
#include "Presentation/Game/Hud/TextAhead.h"
#include "Presentation/Game/Scene/IPositionTransformer.h"

#include <functional>
#include <variant>
#include <vector>

namespace Quandrel::Games {
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A caption that floats up beside the ball and fades, with or without a meter under it.
class MatchCommentary final : public VtxControl, public IFadableInstance {
public:
    using Sentiment = Vtx::Sentiment;

    struct QualityMeterArgs {
        float Actual = 0;
        float Current = 0;
        ShotQualityMode Mode = ShotQualityMode::None;
        bool ShowBolts = false;
    };

    struct TimingMeterArgs {
        Game::ShotTiming Timing = Game::ShotTiming::None;
    };

    /// The default asks for no meter.
    using IMeterArgs = std::variant<std::monostate, QualityMeterArgs, TimingMeterArgs>;

    struct CreateArgs {
        ControlArgs Control;
        Engine::Color Color;
        Engine::Vector2 Offset{}; ///< From the ball.
        Ref<IPositionTransformer> PositionTransformer;
        Ref<QdTexture> Texture;

        static CreateArgs ForP1(Ref<IControlContainer> parent, Ref<IPositionTransformer> transformer, Ref<QdTexture> texture);
        static CreateArgs ForP2(Ref<IControlContainer> parent, Ref<IPositionTransformer> transformer, Ref<QdTexture> texture);
    };

    /// It starts disabled.
    static Ref<MatchCommentary> Create(const CreateArgs& args);

    /// Replaces whatever is showing.
    void Show(const Commentary& commentary, const IMeterArgs& meterArgs, Engine::Vector3 ballWorldPos, bool displayLonger,
              bool jiggle, bool startLower);
    void Hide();

    /// Every remark of the texts, and those with a figure that `worded` words in the frame that readies each, each readied
    /// by laying it out as the caption shows it, before and after its crop: player 2's caption finds them laid out too.
    std::vector<TextAhead> RemarksAhead(const std::vector<std::function<Commentary()>>& worded);

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;

private:
    class Background;

    void Build(const CreateArgs& args);
    void ShowMeter(const IMeterArgs& meterArgs);
    void ShowCaption(const Commentary& commentary);
    void CropTo(const Text& remark);
    Engine::Vector2 PositionBeside(Engine::Vector3 ballWorldPos, float width, bool startLower) const;
    void FloatAway(bool displayLonger);
    IPromise<> Jiggle();

    float alpha = 1;
    float baseScale = 1;
    Engine::Vector2 offset{};
    Ref<IPositionTransformer> positionTransformer;

    Ref<Background> background;
    Ref<Label> label;
    Ref<ShotQualityMeter> qualityMeter;
    Ref<ShotTimingMeter> timingMeter;
    Ref<MatchCommentaryMeter> nullMeter;
    Ref<MatchCommentaryMeter> curMeter;
};

} // namespace Quandrel::Games::Vtx
