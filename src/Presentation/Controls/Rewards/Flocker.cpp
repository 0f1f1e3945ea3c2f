/*
 * Flies pooled images from one point to another, one launch after another. `Animate` starts a
 * `Fly` for each image at a fixed interval and waits only for the last; `Fly` takes its image from
 * `ImageAt`, which makes it on first use and keeps it for later flights. The sprite and the audio
 * pitch are state of the flocker, so set them before `Animate`; they hold until they are set
 * again.
 */
#include "Presentation/Controls/Rewards/Flocker.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx {

Ref<Flocker> Flocker::Create(const CreateArgs& args) {
    auto flocker = Control::Create<Flocker>(args.Control);
    flocker->Build(args);
    return flocker;
}

void Flocker::Build(const CreateArgs& args) {
    audioClip = Retained(args.AudioClip, this);
    audioPitchInc = args.AudioPitchInc;
    spriteRotationZ = args.SpriteRotationZ;
    spriteScaleF = args.SpriteScaleF;
    // Held as the images would hold it, so that it lasts as long whether they have been made or not.
    material = args.Material ? args.Material->Retain(this) : nullptr;
    numImages = std::max(args.NumImages, 0);
    firstSprite = args.Sprite;
    images.reserve(numImages);
}

void Flocker::SetSprite(const Sprite& sprite) {
    shownSprite = sprite;
    // Images not made yet get the sprite from `shownSprite` in `ImageAt`.
    for (const Ref<Image>& image : images) {
        image->SetSprite(sprite);
    }
}

Image& Flocker::ImageAt(int index) {
    // Fills every place up to `index`, so that an image's place in the pool is also its sibling
    // index.
    while (std::ssize(images) <= index) {
        // Before the flocker's other children, as though it had been made with the flocker.
        images.push_back(Image::Create({.Control = {.Parent = this,
                                                    .Enabled = false,
                                                    .Layout = TopCenter().Pivot_MiddleCenter(),
                                                    .Name = "image",
                                                    .SiblingIndex = static_cast<int>(images.size())},
                                        .Material = material,
                                        .Sprite = firstSprite}));
        if (shownSprite) {
            images.back()->SetSprite(*shownSprite);
        }
    }
    return *images[index];
}

void Flocker::SetAudioPitchFor(CurrencyType currencyType) {
    switch (currencyType) {
    case CurrencyType::Hard: audioPitch = 1.05f; break;
    case CurrencyType::Soft: audioPitch = 1; break;
    case CurrencyType::Firm: audioPitch = 0.85f; break;
    }
}

int Flocker::CountOf(const FlockFlight& flight) const {
    // A pool of 35 asked for 50 gives 35; a negative number gives 0. `Build` keeps `numImages`
    // from being negative, as the clamp requires.
    return std::clamp(flight.TargetNum, 0, numImages);
}

float Flocker::FlockTime(const FlockFlight& flight) const {
    const int count = CountOf(flight);
    // The last image leaves after `count - 1` waits and then travels: 35 images at the default
    // times take 34 * 0.1 + 0.25 = 3.65 seconds.
    return count == 0 ? 0 : flight.WaitTime * (count - 1) + flight.TravelTime;
}

IPromise<> Flocker::Animate(FlockFlight flight) {
    DestroyAllWaits();
    const int count = CountOf(flight);
    if (count == 0) {
        co_return;
    }

    Enable();
    for (int i = 0; i < count - 1; ++i) {
        // Not awaited, so that flights overlap; awaiting it would hold each launch until the image
        // before had landed.
        Fly(i, flight);
        co_await Wait(flight.WaitTime);
    }
    // All travel equally long, so the last one launched is the last to land, and disabling the
    // flocker then cuts no flight short.
    co_await Fly(count - 1, flight);
    Disable();
}

// The flight is taken by value because the coroutine still uses its callback after the launching
// loop has moved on.
IPromise<> Flocker::Fly(int index, FlockFlight flight) {
    Image* const image = &ImageAt(index);
    const float firstScale = flight.SourceScale.value_or(spriteScaleF);
    // A missing target value falls back to the source value, so the image then keeps its scale or
    // rotation all the way.
    const float lastScale = flight.TargetScale.value_or(firstScale);
    const float firstRotation = flight.SourceRotation.value_or(spriteRotationZ);
    const float lastRotation = flight.TargetRotation.value_or(firstRotation);
    const auto place = [=, from = flight.StartPos, to = flight.TargetPos](float travelled) {
        image->Transform().SetLocalPosition({from + (to - from) * travelled, 0});
        image->SetLocalRotEulerZ(std::lerp(firstRotation, lastRotation, travelled));
        image->SetScaleF(std::lerp(firstScale, lastScale, travelled));
    };

    image->Enable();
    // A reused image still stands where it last landed, so it is put back at the start before the
    // tween.
    place(0);
    if (flight.PlayAudio) {
        PlayAudioClip(flight.AudioClip ? flight.AudioClip : audioClip, {.Pitch = audioPitch + audioPitchInc * index});
    }
    co_await image->Tween(flight.TravelTime, place, 0, 1, {.Kind = TweenKind::Move});

    // With four images this reports 0.25, 0.5, 0.75 and 1. The count is not zero here, as
    // `Animate` returns early for an empty flight.
    flight.OnProgress(static_cast<float>(index + 1) / CountOf(flight));
    image->Disable();
}

} // namespace Quandrel::Games::Vtx
