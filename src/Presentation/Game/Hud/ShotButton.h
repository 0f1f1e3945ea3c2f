#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// One of the three round buttons that hit the ball. It acts on touch-down, not on release.
class ShotButton final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Sprite BevelSprite;
        Sprite GlowSprite;
        Sprite MiddleSprite;
        Sprite OnCircleSprite;
        Sprite TextSprite;
        float TextOffsetY = 0;
    };

    // Each names the button and gives it its pictures, lettered in the current language.
    static CreateArgs ConfigureForAttack(ControlArgs control);
    static CreateArgs ConfigureForBackspin(ControlArgs control);
    static CreateArgs ConfigureForBoost(ControlArgs control);

    static Ref<ShotButton> Create(const CreateArgs& args);

    /// Raised for each press while the button is available.
    IEvent<TapEventData>& TouchStarted() { return pressed; }

    Engine::Bounds Bounds() const override;

    IPromise<> AnimateIn(float delay = 0);
    void AnimateOut(float delay = 0);

    void Available();
    void Unavailable() { available = false; }

    /// A glow that is kept comes back whenever the button becomes available, until it animates out.
    void GlowOn(bool keep = false);
    void GlowOff(float delay = 0);

    /// From now on the button glows whenever it comes in.
    void EnterBoostMode() { inBoostMode = true; }

    void Monochrome();
    void MonochromeRevert();

private:
    enum class AnimationState { None, In, Out };

    void Build(const CreateArgs& args);
    void OnPress(TapEventData data);
    void ShowPressed(bool isPressed);
    void OnStopRunning() override;

    void BeginAnimation(AnimationState state);
    IPromise<> Shrink(float delay);

    Event<TapEventData> pressed{this};
    AnimationState animState = AnimationState::None;
    bool isGlowing = false;
    bool available = false;
    bool inBoostMode = false;
    bool keepUntilAnimateOut = false;

    Ref<QdMaterial> commonMat;
    Ref<Image> imgGlow;
    Ref<Image> imgOnCircle;
    Ref<Image> imgBevel;
    Ref<Image> imgMiddle;
};

using IButton = ShotButton;

} // namespace Quandrel::Games::Vtx
