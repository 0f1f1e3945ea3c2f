#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// The coach, who rises from the bottom left corner and talks until the player taps.
class TutorialCoach final : public VtxControl {
public:
    /// Where the coach goes after a speech.
    enum class Exit { Stay, Retract, Hide };

    static Ref<TutorialCoach> Create(ControlArgs args, const Ref<QdMaterial>& material);

    /// Resolved when the speech has gone.
    IPromise<> Says(std::string t9nId, Exit exit);
    /// What the speech's bubble shapes, a label each, for shaping ahead of it.
    static std::vector<Label::CreateArgs> SpeechLabels(const std::string& t9nId);

    /// From a speech's entrance to the tap that ends it: the player reads, and little else moves.
    bool IsSpeaking() const { return speaking; }
    /// Resolved as the next speech comes in.
    IPromise<> Speaking();

    /// Ends the speech, once the player has had a second to read it. Returns whether it did.
    bool Continue();

private:
    static SpeechBubble::CreateArgs BubbleArgs(ControlArgs control, const std::string& t9nId);
    void BuildFigure(const Ref<QdMaterial>& material);
    void BuildTapToContinue();

    IPromise<> MoveFigure(float circleY, float coachY, TweenOptions options = {});
    IPromise<> AwaitTap();
    IPromise<> PulseTapToContinue();

    Ref<Image> coachCircle;
    Ref<Image> coachImage;
    Ref<Label> tapToContinue;
    Held<std::optional<Promise<>>> pendingTap{this};
    Held<std::optional<Promise<>>> speechIn{this};
    bool speaking = false;
};

} // namespace Quandrel::Games::Vtx
