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
    /// Makes the bubble of the speech to come, hidden, in a frame with room for it, so that the frame that asks for the
    /// speech has only to show it. Gives the bubble, for filling its meshes ahead.
    Ref<SpeechBubble> MakeBubbleAhead(const std::string& t9nId);
    /// Whether a bubble made ahead waits for its speech.
    bool HasBubbleAhead() const { return bubbleAhead.has_value(); }

    /// From a speech's entrance to the tap that ends it: the player reads, and little else moves.
    bool IsSpeaking() const { return speaking; }
    /// From the frame in which the speech's bubble has popped in to the tap that ends it: only the prompt to tap moves.
    bool IsBeingRead() const { return beingRead; }
    /// Resolved as the next speech's bubble has popped in.
    IPromise<> BeingRead();
    /// Resolved as the next speech comes in.
    IPromise<> Speaking();

    /// Ends the speech, once the player has had a second to read it. Returns whether it did.
    bool Continue();

private:
    struct BubbleAhead {
        std::string T9nId;
        Ref<SpeechBubble> Bubble;
    };

    static SpeechBubble::CreateArgs BubbleArgs(ControlArgs control, const std::string& t9nId);
    Ref<SpeechBubble> MakeBubble(const std::string& t9nId);
    /// The one made ahead for the speech, or else one made now.
    Ref<SpeechBubble> TakeBubble(const std::string& t9nId);
    void BuildFigure(const Ref<QdMaterial>& material);
    void BuildTapToContinue();

    IPromise<> MoveFigure(float circleY, float coachY, TweenOptions options = {});
    void BubbleIn();
    IPromise<> AwaitTap();
    IPromise<> PulseTapToContinue();

    Ref<Image> coachCircle;
    Ref<Image> coachImage;
    Ref<Label> tapToContinue;
    Held<std::optional<Promise<>>> pendingTap{this};
    Held<std::optional<Promise<>>> speechIn{this};
    Held<std::optional<Promise<>>> bubbleIn{this};
    std::optional<BubbleAhead> bubbleAhead;
    bool speaking = false;
    bool beingRead = false;
};

} // namespace Quandrel::Games::Vtx
