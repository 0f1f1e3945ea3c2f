#pragma once

#include "Engine/Text/ShapedText.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Game/Hud/UmpireMessageModel.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Held.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Quandrel::Games {
class Label;
class Panel;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class UmpireMessageHalftone;
class UmpireScore;

/// An announcement across the middle of the screen: its lines slide in over a band of dots, stay a second and leave.
class UmpireMessage : public VtxControl {
public:
    using Model = UmpireMessageModel;

    /// A wipe goes into the message's parent, which has to fill the safe area.
    static Ref<UmpireMessage> Create(const CreateArgs& args, const Model& model);
    /// The same a part a frame, over the frames that `nextFrame` waits for from this one on: the sound and the wipe, the
    /// score, the name, the title, each message, and last their stacking and the band. Never ends when the message goes first.
    static Task<Ref<UmpireMessage>> CreateOverFrames(CreateArgs args, Model model, Callback<IPromise<>()> nextFrame);
    /// The frames that `CreateOverFrames` takes, the one it is called in among them, for a message with every part.
    static constexpr int MostFramesToCreate = 7;
    using Shaped = std::vector<std::shared_ptr<const Engine::ShapedText>>;
    using TextPreparation = std::function<Shaped()>;
    /// Shapes the texts of the lines that `Create` will show, for a quiet frame before the one that makes the message, and
    /// gives the glyphs that they will share. It makes nothing.
    static Shaped PrepareTexts(const Model& model);
    /// The same in parts, to be called in this order, a quiet frame each: the player's name, the title, where the first
    /// message breaks into lines, which lays it out whole, those lines, and the second message.
    static std::vector<TextPreparation> TextPreparations(const Model& model);

    Engine::Bounds Bounds() const override;

    /// Plays the whole message. Fulfilled when it has left and the band has collapsed.
    virtual IPromise<> AnimateIn();

protected:
    // The steps from which a derived message composes its own sequence.
    /// Makes the message as its entrance will find it, with the lines off to the left and the band folded.
    void Build(const CreateArgs& args, const Model& model);
    void AnimateInHalftone(bool withDrift);
    IPromise<> AnimateInControls(bool withDrift);
    /// Plays `sound`, loaded in a quiet frame before, as the lines leave.
    IPromise<> AnimateOutControls(const Ref<QdAudioClip>& sound);
    IPromise<> AnimateOutHalftone();

    // Without a wipe these are fulfilled at once.
    IPromise<> AnimateInWipe();
    IPromise<> AnimateOutWipe(float delay);

    Ref<QdAudioEmitter2D> sfxAnimateIn;
    Ref<UmpireMessageHalftone> imgHalfTone;
    Ref<Panel> wipe; ///< Null unless the model asks for one; switched off until it sweeps in.
    Held<Action> onWiped{this};

private:
    /// One of the message's parts, with how far the next one reaches up into it: when measured, and when finally stacked.
    struct Part {
        Ref<Games::Control> Control;
        float MeasuredOverlap = 0;
        float Overlap = 0;
    };

    /// A line on its way in, and where it stops.
    struct AnimatedControl {
        Ref<Games::Control> Control;
        Engine::Vector2 TargetPos{};
    };

    /// Makes a part of the message, if the model has it: whether it did.
    using BuildStep = bool (UmpireMessage::*)(const CreateArgs& args, const Model& model);
    /// Of `Build`, in this order: all in one frame, or those that make something one a frame.
    static const std::array<BuildStep, MostFramesToCreate> BuildSteps;
    bool CreateSoundAndWipe(const CreateArgs& args, const Model& model);
    bool CreateScore(const CreateArgs& args, const Model& model);
    bool CreatePlayerName(const CreateArgs& args, const Model& model);
    bool CreateTitle(const CreateArgs& args, const Model& model);
    bool CreateMessage1(const CreateArgs& args, const Model& model);
    bool CreateMessage2(const CreateArgs& args, const Model& model);
    /// Stacks the parts, puts the band behind them and stands the lines where the entrance finds them.
    bool Arrange(const CreateArgs& args, const Model& model);
    void CreateWipe(Engine::Color color, const Ref<IControlContainer>& parent);
    int CreateMessage1Lines(const Text& message);
    void AddLine(const Ref<Control>& line, float measuredOverlap, float overlap);
    void Stack(float top, float Part::* overlap);
    /// Stands each line off to the left of where it will stop, which it keeps as its target, folds the band, and makes the
    /// lines' slides, held until the entrance begins.
    void Prepare();
    IPromise<> SlideIn(AnimatedControl line, float delay);

    std::vector<Part> parts; ///< From top to bottom, as are the lines.
    std::vector<AnimatedControl> animatedControls;
    Ref<UmpireScore> score;
    Ref<QdMaterial> material; ///< Of the score and the band.
    int linesOfMessage1 = 0;
    /// Set as the entrance begins, which lets the slides go: made with the message, rather than in the frame that shows it.
    std::shared_ptr<bool> slidesReleased = std::make_shared<bool>(false);
    Held<IPromise<>> arrivals{this};
    bool drifts = false; ///< Once in place, each line drifts on to the right.
};

} // namespace Quandrel::Games::Vtx
