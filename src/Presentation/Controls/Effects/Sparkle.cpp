/*
 * Makes twinkling images that fade, pulse and spin, singly or as a list. `Sparkle` does the work,
 * and `Sparkles` passes each call on to all its members. A pulse is an endless coroutine that
 * sleeps in waits, so both fades first destroy the waits to end it.
 */
#include "Presentation/Controls/Effects/Sparkle.h"

#include "Presentation/Gui.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

Ref<Sparkle> Sparkle::Create(CreateArgs args) {
    // Overwrites any rotation the caller set, even when it is not randomised.
    args.Control.RotationZ = args.RandomizeRotation ? QdRandom::Range(0, 70) : 0;
    return Image::Create<Sparkle>(
        {.Control = args.Control, .Alpha = args.Alpha, .Shader = args.Shader, .Sprite = args.Sprite, .Texture = args.Texture});
}

IPromise<> Sparkle::FadeIn(float delay, float alpha, std::optional<float> ttl) {
    DestroyAllWaits();
    co_await FadeTo(0.3f, alpha, {.Delay = delay});
    if (ttl) {
        // Not awaited: the promise is done when the sparkle has appeared. With no delay and a time
        // to live of 2, fading out begins at 2.3 seconds.
        FadeOut(*ttl);
    }
}

IPromise<> Sparkle::FadeOut(float delay, float time) {
    DestroyAllWaits();
    return FadeTo(time, 0, {.Delay = delay, .DisableOnComplete = true});
}

IPromise<> Sparkle::Twinkle(float delay, float alpha, float period) {
    co_await FadeIn(delay, alpha);
    for (bool isLit = true;; isLit = !isLit) {
        // Each wait ends in one fade, out and back by turns. A period of 2 gives waits of 1 to 3
        // seconds.
        co_await Wait(period * QdRandom::Range(0.5f, 1.5f));
        FadeTo(0.5f, isLit ? 0 : 1);
    }
}

Sparkles::Sparkles(int count, const Ref<IControlContainer>& parent, const Ref<QdTexture>& texture, const Sprite& sprite) {
    for (int i = 0; i < count; ++i) {
        Add(Sparkle::Create({.Control = {.Parent = parent, .Layout = MiddleCenter(), .Name = Format("sparkle{0:00}", i)},
                             .Sprite = sprite,
                             .Texture = texture}));
    }
}

// True while at least one sparkle is enabled, so false for an empty list.
bool Sparkles::Enabled() const {
    return std::ranges::any_of(sparkles, [](const Ref<Sparkle>& sparkle) { return sparkle->Enabled(); });
}

void Sparkles::Disable() {
    for (const Ref<Sparkle>& sparkle : sparkles) {
        sparkle->Disable();
    }
}

void Sparkles::Enable() {
    for (const Ref<Sparkle>& sparkle : sparkles) {
        sparkle->Enable();
    }
}

IPromise<> Sparkles::FadeIn(float delay, float alpha, std::optional<float> ttl) {
    return Promise<>::All(ToArrayOf(sparkles, [&](const Ref<Sparkle>& sparkle) { return sparkle->FadeIn(delay, alpha, ttl); }));
}

IPromise<> Sparkles::FadeOut(float delay, float time) {
    return Promise<>::All(ToArrayOf(sparkles, [&](const Ref<Sparkle>& sparkle) { return sparkle->FadeOut(delay, time); }));
}

// Each sparkle draws its own random waits, so they soon fall out of step.
void Sparkles::Pulse(float delay, float alpha, float period) {
    for (const Ref<Sparkle>& sparkle : sparkles) {
        sparkle->Pulse(delay, alpha, period);
    }
}

void Sparkles::Rotate(float delay, float degreesPerSec) {
    for (const Ref<Sparkle>& sparkle : sparkles) {
        sparkle->Rotate(delay, degreesPerSec);
    }
}

} // namespace Quandrel::Games::Vtx
