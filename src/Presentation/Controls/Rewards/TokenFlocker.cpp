/*
 * Flies the whole pool of tokens from one point to another along a sideways bow, with a sound at
 * the start and one at each landing. `Animate` launches a token every 0.08 seconds and waits for
 * the last, which lands last because all travel for 0.7 seconds; five tokens take 4 * 0.08 + 0.7 =
 * 1.02 seconds. Tokens are made by `ImageAt` and reused by later flights.
 */
#include "Presentation/Controls/Rewards/TokenFlocker.h"

#include "Presentation/Gui.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx {

namespace {

// Reached halfway through the flight, whatever the launch scale.
constexpr float PeakScale = 1.5f;
// The greatest shift in x, also reached halfway; it goes towards positive x in whichever direction
// the token flies.
constexpr float BowWidth = 50;

} // namespace

Ref<TokenFlocker> TokenFlocker::Create(const CreateArgs& args) {
    auto flocker = Control::Create<TokenFlocker>(args.Control);
    flocker->Build(args);
    return flocker;
}

void TokenFlocker::Build(const CreateArgs& args) {
    launchScale = args.LaunchScale;
    AudioClipLibrary().Common_TokenPing()->Retain(this);
    AudioClipLibrary().Common_TokenServo()->Retain(this);

    // Held as the tokens would hold it, so that it lasts as long whether they have been made or not.
    material = args.Material ? args.Material->Retain(this) : nullptr;
    numImages = std::max(args.NumImages, 0);
    sprite = args.Sprite;
    images.reserve(numImages);
}

const Ref<Image>& TokenFlocker::ImageAt(int index) {
    while (std::ssize(images) <= index) {
        const int made = static_cast<int>(images.size());
        // Before the flocker's other children, as though it had been made with the flocker.
        images.push_back(Image::Create({.Control = {.Parent = this,
                                                    .Enabled = false,
                                                    .Layout = MiddleCenter(),
                                                    .Name = Format("image{0:00}", made),
                                                    .SiblingIndex = made},
                                        .Material = material,
                                        .Sprite = sprite}));
    }
    return images[index];
}

IPromise<> TokenFlocker::Animate(Engine::Vector2 startPos, Engine::Vector2 targetPos) {
    DestroyAllWaits();
    // Without this an empty pool would ask `ImageAt` for index -1 below.
    if (numImages == 0) {
        co_return;
    }

    Enable();
    PlayAudioClip(AudioClipLibrary().Common_TokenServo());

    for (int index = 0; index + 1 < numImages; ++index) {
        Fly(ImageAt(index), startPos, targetPos);
        co_await Wait(0.08f);
    }
    co_await Fly(ImageAt(numImages - 1), startPos, targetPos);
    Disable();
}

// The coroutine holds its own reference to the token, which keeps the plain pointer captured by
// `place` valid until the tween is over.
IPromise<> TokenFlocker::Fly(Ref<Image> token, Engine::Vector2 startPos, Engine::Vector2 targetPos) {
    Fire_TokenReward(HapticGenerator());
    token->Enable();
    token->SetScaleF(launchScale);
    token->SetAnchoredPos(startPos);

    const auto place = [this, token = token.Get()](const TweenStep<Engine::Vector2>& step) {
        // Runs from 0 at the start through 1 at the middle back to 0, so the token leaves and
        // lands exactly on the given points.
        const float bow = std::sin(std::numbers::pi_v<float> * step.ValueNorm);
        // The base changes from the launch scale to 1 at the middle, where the bow is 1 and both
        // give the peak, so no jump shows. From a launch scale of 0.5 a token is about 1.21 at a
        // quarter of the way and 1.35 at three quarters.
        token->SetScaleF(std::lerp(step.ValueNorm < 0.5f ? launchScale : 1.0f, PeakScale, bow));
        token->SetAnchoredPos({step.Value.x + BowWidth * bow, step.Value.y});
    };
    co_await token->TweenV2(TweenKind::Move, 0.7f, place, startPos, targetPos);

    PlayAudioClip(AudioClipLibrary().Common_TokenPing());
    token->Disable();
}

} // namespace Quandrel::Games::Vtx
