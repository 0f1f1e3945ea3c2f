#include "Presentation/Controls/Rewards/TokenFlocker.h"

#include "Presentation/Gui.h"

#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float PeakScale = 1.5f;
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

    for (int index = 0; index < args.NumImages; ++index) {
        images.push_back(Image::Create(
            {.Control = {.Parent = this, .Enabled = false, .Layout = MiddleCenter(), .Name = Format("image{0:00}", index)},
             .Material = args.Material,
             .Sprite = args.Sprite}));
    }
}

IPromise<> TokenFlocker::Animate(Engine::Vector2 startPos, Engine::Vector2 targetPos) {
    DestroyAllWaits();
    if (images.empty()) {
        co_return;
    }

    Enable();
    PlayAudioClip(AudioClipLibrary().Common_TokenServo());

    for (std::size_t index = 0; index + 1 < images.size(); ++index) {
        Fly(images[index], startPos, targetPos);
        co_await Wait(0.08f);
    }
    co_await Fly(images.back(), startPos, targetPos);
    Disable();
}

IPromise<> TokenFlocker::Fly(Ref<Image> token, Engine::Vector2 startPos, Engine::Vector2 targetPos) {
    Fire_TokenReward(HapticGenerator());
    token->Enable();
    token->SetScaleF(launchScale);
    token->SetAnchoredPos(startPos);

    const auto place = [this, token = token.Get()](const TweenStep<Engine::Vector2>& step) {
        const float bow = std::sin(std::numbers::pi_v<float> * step.ValueNorm);
        token->SetScaleF(std::lerp(step.ValueNorm < 0.5f ? launchScale : 1.0f, PeakScale, bow));
        token->SetAnchoredPos({step.Value.x + BowWidth * bow, step.Value.y});
    };
    co_await token->TweenV2(TweenKind::Move, 0.7f, place, startPos, targetPos);

    PlayAudioClip(AudioClipLibrary().Common_TokenPing());
    token->Disable();
}

} // namespace Quandrel::Games::Vtx
