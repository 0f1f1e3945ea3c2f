#pragma once

#include "Presentation/Frame/VtxView.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>
#include <vector>

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class INavFooterRightSprites;
class ISpeechBubbleSprites;
class NavFooterRight;
class SpeechBubble;

/// The stage on which a card is celebrated: hoops, a glow, a two-line title, the coach and a next button. Every part is made
/// hidden, and the screen's own sequence brings it in.
class CelebrationView : public VtxView {
public:
    Task<> OnOpen(bool animate) override;

protected:
    struct TitleArgs {
        Games::Text Text; ///< Two lines.
        float Line1X = 0;
        Engine::Vector2 Line2Offset{};
        Engine::Color Line2Color;
        Sprite Halftone;
        std::optional<Sprite> Banner; ///< Behind the halftone, and opening with it.
        std::optional<Sprite> Icon;
        const char* IconName = "";
        Engine::Vector2 IconOffset{};
    };

    struct PadlockTitleArgs {
        Games::Text Text; ///< Two lines.
        Sprite Halftone;
        std::optional<Sprite> Banner;
        Sprite Locked;
        Sprite Open;
        Sprite Chains;
    };

    struct CoachArgs {
        Sprite Figure;
        const ISpeechBubbleSprites* Sprites = nullptr;
        Games::Text Text;
        float BubbleWidth = 0;
        float BubbleMaxHeight = 0;
    };

    /// Starts `startDelay` after the opening.
    virtual IPromise<> Celebrate() = 0;

    /// Comes first: it also makes the screen's material.
    void BuildBackground(const Ref<QdTexture>& texture, const Sprite& glowSprite, float glowY,
                         std::optional<ColorPair> hoops = {});
    void BuildTitle(const TitleArgs& args);
    void BuildPadlockTitle(const PadlockTitleArgs& args);
    void BuildCoach(const CoachArgs& args);
    void BuildFooter(const INavFooterRightSprites& sprites, Action onNext);

    IPromise<> AnimateTitle(float delay = 0);
    /// Turns the card in until it is a little too large. The callback hears the progress, from 0 to 1.
    IPromise<> ThrowCardIn(const Ref<Control>& card, Callback<void(float)> onProgress = nullptr);
    static IPromise<> Wobble(const Ref<Control>& card);
    void LightGlow(float degreesPerSec = -10);
    void BreakPadlock();
    IPromise<> AnimateCoach();
    void AnimateFooter();

    Ref<QdMaterial> screenMat;
    float startDelay = 0.5f; ///< Seconds.
    Ref<Control> titleArea;
    /// The hidden parts that the sequence brings in after the coach, in the order in which it shows them, to be made ready
    /// after those before them; the footer comes after all of them.
    std::vector<Ref<Engine::SceneObject>> shownAfterCoach;

private:
    IPromise<> AnimateIn(float delay);

    Ref<Image> chainsBroken;
    Ref<Image> coach;
    Ref<SpeechBubble> coachSpeechBubble;
    Ref<Image> glow;
    Ref<NavFooterRight> navFooter;
    Ref<Image> padlockOpen;
    Ref<QdAudioEmitter2D> sfxCardIn;
    Ref<QdAudioEmitter2D> sfxPadlockBreak;
    Ref<Label> title1;
    Ref<Label> title2;
    Ref<Image> titleHalftone;
    Ref<Image> titleIcon;
};

} // namespace Quandrel::Games::Vtx
