/*
 * Implements the moves of a single sign as tweens timed in beats. Each public move first calls
 * Prepare, which overwrites what the last move left, then starts tweens that run side by side. The
 * tween or step that ends the move also disables the quad, so it must not finish before the
 * others.
 */
#include "Presentation/Game/Scene/ShotSign.h"

namespace Quandrel::Games::Vtx {

namespace {

/// The signs are timed in beats of about two frames.
constexpr float Beats(int count) {
    return count * 0.034f;
}

constexpr float Drift = 0.16f; // metres

} // namespace

// Signs are reused by different moves, so alpha, scale, position and roll are all set anew. A pose
// that leaves Alpha out starts invisible, which lets a move wait with the quad enabled but unseen.
void ShotSign::Prepare(const Pose& pose) {
    Restart();
    SetAlpha(pose.Alpha);
    SetUniformScale(pose.Scale);
    SetLocalPos(pose.Position);
    SetLocalRotEuler({0, 0, pose.Roll});
}

IPromise<> ShotSign::WaitBeats(int count) {
    return count > 0 ? Wait(Beats(count)) : Promise<>::Resolved();
}

IPromise<> ShotSign::Shrink() {
    Prepare({.Alpha = 1});
    FadeTo(Beats(4), 0.5f, {.Delay = Beats(5)});
    return ScaleTo(Beats(9), 0.6f, {.Easing = Ease::InQuad, .DisableOnComplete = true});
}

IPromise<> ShotSign::Sink() {
    Prepare({.Alpha = 0.8f, .Scale = 0.7f});
    ScaleThrough({{Beats(5), 1}, {Beats(12), 0.8f}});
    MoveBy(Beats(17), {.y = -Drift}, {.Easing = Ease::InQuad});
    return FadeTo(Beats(9), 0, {.Delay = Beats(8), .DisableOnComplete = true});
}

// Growth and drift take swell + settle beats, and the fade ends at settle + fade. The two match
// when fade equals swell: 3, 7, 3 gives 10 beats for both. A shorter fade would hide the sign in
// mid-move.
IPromise<> ShotSign::Rise(int swell, int settle, int fade) {
    Prepare({.Alpha = 0.8f, .Scale = 0.7f});
    ScaleThrough({{Beats(swell), 1}, {Beats(settle), 0.8f}});
    MoveBy(Beats(swell + settle), {.y = Drift}, {.Easing = Ease::OutQuad});
    return FadeTo(Beats(fade), 0, {.Delay = Beats(settle), .DisableOnComplete = true});
}

IPromise<> ShotSign::Flash(float height, int delay) {
    Prepare({.Scale = 0.7f, .Position = {0, height, 0}});
    co_await WaitBeats(delay);

    SetAlpha(1);
    ScaleThrough({{Beats(2), 1}, {Beats(6), 0.8f}});
    co_await FadeTo(Beats(3), 0, {.Delay = Beats(5), .DisableOnComplete = true});
}

// Fades in for 2 beats, holds for 7 and fades out for 2, which matches the 5 + 6 beats of the
// scaling.
IPromise<> ShotSign::Slice() {
    Prepare({.Scale = 0.7f});
    FadeThrough({{Beats(2), 1}, {Beats(2), 0, Beats(7)}});
    co_await ScaleThrough({{Beats(5), 1.3f}, {Beats(6), 0.8f}});
    Disable();
}

IPromise<> ShotSign::SinkAfterSlice() {
    // Set slightly off in z, so that it does not share a plane with the slice it follows.
    Prepare({.Position = {0, 0, 0.01f}});
    // Five beats is the time Slice takes to swell to 1.3, so this picture appears at the slice's
    // peak.
    co_await WaitBeats(5);

    SetAlpha(1);
    FadeTo(Beats(7), 0, {.Delay = Beats(4)});
    co_await MoveBy(Beats(7), {.y = -Drift}, {.Delay = Beats(4), .Easing = Ease::InQuad, .DisableOnComplete = true});
}

IPromise<> ShotSign::Implode() {
    Prepare({.Alpha = 1, .Scale = 0.7f});
    co_await ScaleTo(Beats(5), 1);

    FadeTo(Beats(7), 0, {.Easing = Ease::InCubic});
    ScaleTo(Beats(7), 0.0f, {.Easing = Ease::InCubic});
    co_await RotateBy(Beats(7), {.z = -90}, {.Easing = Ease::InCubic, .DisableOnComplete = true});
}

IPromise<> ShotSign::Shockwave() {
    Prepare({});
    co_await WaitBeats(5);

    SetAlpha(1);
    ScaleTo(Beats(7), 1.5f);
    co_await FadeTo(Beats(7), 0, {.DisableOnComplete = true});
}

// The sign grows unseen for the first beat. The fade ends at beat 15, one beat after the scaling's
// 3 + 2 + 9.
IPromise<> ShotSign::Burst() {
    Prepare({.Scale = 0.5f});
    ScaleThrough({{Beats(3), 1.69f}, {Beats(2), 1.38f}, {Beats(9), 2.22f}});
    co_await WaitBeats(1);

    SetAlpha(1);
    co_await FadeTo(Beats(14), 0, {.DisableOnComplete = true});
}

IPromise<> ShotSign::Wobble() {
    Prepare({.Alpha = 0.5f, .Scale = 0.76f, .Roll = 40});
    ScaleThrough({{Beats(4), 0.46f}, {Beats(3), 0.76f}, {Beats(3), 0.46f}, {Beats(8), 2.02f}});
    FadeThrough({{Beats(6), 1}, {Beats(12), 0}});
    return RotateBy(Beats(18), {.z = -159}, {.DisableOnComplete = true});
}

// The twinkle is taken by value because the coroutine reads it again after a wait, when a caller's
// temporary would be gone.
IPromise<> ShotSign::Flare(Twinkle twinkle) {
    Prepare(twinkle.Start);
    co_await WaitBeats(twinkle.Delay);

    FadeThrough({{Beats(twinkle.Rise), twinkle.Alpha}, {Beats(twinkle.Fall), 0}});
    ScaleTo(Beats(twinkle.Rise), twinkle.Scale);
    co_await RotateBy(Beats(twinkle.Rise + twinkle.Fall), {.z = twinkle.Turn}, {.DisableOnComplete = true});
}

IPromise<> ShotSign::Exclaim(Pose start, int delay, int hold) {
    Prepare(start);
    co_await WaitBeats(delay);

    FadeTo(Beats(5), 0.8f);
    co_await ScaleThrough({{Beats(5), 1}, {Beats(5), 0.76f}});
    co_await WaitBeats(hold);

    FadeTo(Beats(5), 0);
    co_await ScaleTo(Beats(5), 0.3f, {.DisableOnComplete = true});
}

IPromise<> ShotSign::Warn() {
    Prepare({.Alpha = 1, .Scale = 0.4f});
    // Not awaited, so the throbbing runs beside the swinging. Throb does the fading, while the
    // last turn hides the sign.
    Throb();
    co_await RotateBy(Beats(4), {.z = -25});
    // From -25 degrees, a turn of 50 reaches +25, so the sign swings evenly about upright.
    co_await RotateBy(Beats(8), {.z = 50}, {.Looper = BackAndForth(10), .DisableOnComplete = true});
}

IPromise<> ShotSign::Throb() {
    co_await ScaleTo(Beats(4), 1);
    co_await ScaleTo(Beats(4), 0.6f, {.Looper = BackAndForth(9)});
    ScaleTo(Beats(4), 1);
    FadeTo(Beats(4), 0);
}

} // namespace Quandrel::Games::Vtx
