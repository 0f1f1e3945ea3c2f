/*
 * Flies a string of token images from one point to another on a path that bulges sideways, with
 * one sound as the string sets off and another as each token lands. The images are made once,
 * disabled, and reused by each run.
 */
#include "Presentation/Screens/Home/HomeTokenFlocker.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<HomeTokenFlocker> HomeTokenFlocker::Create(const CreateArgs& args) {
    auto flocker = Prepare<HomeTokenFlocker>(args.Control, args.Material);
    flocker->aclPing = Retained(AudioClipLibrary().Common_TokenPing(), flocker);
    flocker->aclServo = Retained(AudioClipLibrary().Common_TokenServo(), flocker);

    for (int index = 0; index < args.NumImages; ++index) {
        AddTo(flocker->AddImage(Format("image{0:00}", index), MiddleCenter(), args.Sprite), flocker->images)->Disable();
    }
    return flocker;
}

IPromise<> HomeTokenFlocker::Animate(Engine::Vector2 startPos, Engine::Vector2 targetPos) {
    DestroyAllWaits();
    Enable();
    PlayAudioClip(aclServo);

    for (const Ref<Image>& image : images) {
        const IPromise<> flight = Fly(image, startPos, targetPos);
        // Flights overlap: the next token leaves 0.08 s after this one, and only the last is
        // awaited to its end. Ten tokens take 9 * 0.08 + 0.7, about 1.4 s.
        co_await (image == images.back() ? flight : Wait(0.08f));
    }
    Disable();
}

IPromise<> HomeTokenFlocker::Fly(Ref<Image> image, Engine::Vector2 startPos, Engine::Vector2 targetPos) {
    Fire_TokenReward(HapticGenerator());
    image->Enable();
    image->SetAnchoredPos(startPos);

    const auto swing = [token = image.Get()](const TweenStep<Engine::Vector2>& step) {
        // As ValueNorm goes from 0 to 1, this goes from 0 up to 1 and back: halfway a token has
        // 1.5 times its size and is shifted by 50 in x, and at both ends it is in place.
        const float bulge = std::sin(step.ValueNorm * std::numbers::pi_v<float>);
        token->SetScaleF(1 + 0.5f * bulge);
        token->SetAnchoredPos({step.Value.x + 50 * bulge, step.Value.y});
    };
    co_await image->TweenV2(TweenKind::Move, 0.7f, swing, startPos, targetPos);

    PlayAudioClip(aclPing);
    image->Disable();
}

} // namespace Quandrel::Games::Vtx::Screens::Home
