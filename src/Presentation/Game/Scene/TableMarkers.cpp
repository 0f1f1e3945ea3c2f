/*
 * Lays flat marks just above the table: rings where the ball bounced and a strip for short balls.
 * BallTableContactMarkers holds two sets of three rings and swaps them when a mode is chosen, so
 * ServingMode or RallyingMode must be called before the ShowMarker calls of that shot. The rings
 * and the strip share one way of being made, and both are hidden again once their fade-out ends.
 */
#include "Presentation/Game/Scene/TableMarkers.h"

#include "Game/Consts.h"
#include "Presentation/Atlases/Match.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float JustAboveTable = Game::Consts::TableTop + 0.01f;
constexpr float SmallestMark = 0.04f;
constexpr float LargestMark = 0.14f;

template <class Kind>
Ref<Kind> CreateLyingFlat(PropArgs args, const Sprite& sprite) {
    // The quad is built 1 by 1 metre, so that its local scale reads directly as its size: a scale
    // of 0.04 is a mark 4 cm wide.
    const auto quad = SpriteQuad::Create<Kind>({.Prop = std::move(args),
                                                .Shader = ShaderStore::ColorConstant_MultTexAlpha_MultFAlpha(),
                                                .Texture = VtxProp::Textures().Match(),
                                                .Sprite = sprite,
                                                .Size = {{1, 1}}});
    quad->SetLocalRotEuler({90, 0, 0});
    quad->SetAlpha(0);
    return quad;
}

/// The widest mark that keeps 3 cm clear of the table's edges.
float RoomForMark(Engine::Vector3 position) {
    const float toEdge =
        std::min(Game::Consts::TableWidthDiv2 - std::abs(position.x), Game::Consts::TableLengthDiv2 - std::abs(position.z));
    // A mark 8 cm from the nearest edge may grow to 2 * (0.08 - 0.03) = 0.10 m. From 10 cm inwards
    // the largest size applies. Under 5 cm, or off the table, where the distance is negative, the
    // smallest size wins over the clearance.
    return std::clamp(2 * (toEdge - 0.03f), SmallestMark, LargestMark);
}

} // namespace

Ref<BallTableContactMarker> BallTableContactMarker::Create(const Ref<IPropContainer>& parent, int playerNum, int index) {
    const std::string name = Format("P{0}{1}{2}", playerNum, "BallTableContactMarker", index);
    const auto marker = CreateLyingFlat<BallTableContactMarker>({.Name = name, .Parent = parent}, Sprite::None);
    marker->SetSprite_Good();
    return marker;
}

void BallTableContactMarker::SetSprite_Foul() {
    SetSprite(Atlases::Match::Instance.ContactMarker_G());
    Material()->SetColor(ShaderProps::Color, VtxColors::BallContactMarker_Error);
}

void BallTableContactMarker::SetSprite_Good() {
    SetSprite(Atlases::Match::Instance.ContactMarker_D());
    Material()->SetColor(ShaderProps::Color, VtxColors::BallContactMarker_Neutral);
}

void BallTableContactMarker::Show(Engine::Vector3 position) {
    Restart();
    SetUniformScale(SmallestMark);
    SetWorldPos({position.x, JustAboveTable, position.z});
    SetAlpha(1);

    const auto grow = [this, room = RoomForMark(position)](const TweenStep<float>& step) {
        // The tween runs on to the largest size, but the mark stops growing at its room and keeps
        // that width while it fades.
        SetUniformScale(std::min(room, step.Value));
    };
    // Delay and fade add up to the 0.6 s of the growth, so the ring is hidden just as it stops
    // growing.
    FadeTo(0.4f, 0, {.Delay = 0.2f, .Easing = Ease::InQuad, .DisableOnComplete = true});
    Tween(TweenKind::Scale, 0.6f, grow, SmallestMark, LargestMark);
}

BallTableContactMarkers::BallTableContactMarkers(const Ref<IPropContainer>& parent, int playerNum) {
    for (Set* set : {&current, &previous}) {
        for (int index = 1; Ref<BallTableContactMarker> & marker : *set) {
            marker = BallTableContactMarker::Create(parent, playerNum, index++);
        }
        // The third mark of both sets is made foul here and stays so; the modes change just the
        // second.
        set->back()->SetSprite_Foul();
    }
}

// The set in use becomes the previous one, and its rings may go on fading. A second bounce is
// legal in a serve, so that ring turns neutral.
void BallTableContactMarkers::ServingMode() {
    std::swap(current, previous);
    current[1]->SetSprite_Good();
}

void BallTableContactMarkers::RallyingMode() {
    std::swap(current, previous);
    // Hidden before the picture changes, or a ring still fading from an earlier shot would turn
    // into a foul mark in view.
    current[1]->Disable();
    current[1]->SetSprite_Foul();
    current[2]->Disable();
    previous[2]->Disable();
}

void BallTableContactMarkers::ShowMarker(int bounceNum, Engine::Vector3 position) {
    // Bounces count from 1 and the array from 0. Other numbers are ignored, so a caller may pass
    // on later bounces.
    if (bounceNum >= 1 && bounceNum <= std::ssize(current)) {
        current[bounceNum - 1]->Show(position);
    }
}

Ref<ShortBallIndicator> ShortBallIndicator::Create(const CreateArgs& args) {
    const auto indicator = CreateLyingFlat<ShortBallIndicator>(args.Prop, Atlases::Match::Instance.ContactMarker_Short_B());
    indicator->maxAlpha = args.MaxAlpha;
    indicator->SetLocalScale({0.51f, args.Height, 1});
    indicator->SetWorldPos({0, JustAboveTable, args.PosZ});
    return indicator;
}

void ShortBallIndicator::Show(const Game::Shot& shot) {
    if (!shot.IsBallShort()) {
        // A shot that is not short removes the strip at once, without the fade that Hide gives.
        Disable();
        return;
    }
    Restart();
    FadeTo(0.15f, maxAlpha, {}, 0.0f);
}

void ShortBallIndicator::Hide() {
    // A fade-in may still be running and would work against the fade-out, so it is stopped first.
    // A strip that is already hidden is left alone.
    DestroyAllTweens();
    if (Enabled()) {
        FadeTo(0.15f, 0, {.DisableOnComplete = true});
    }
}

} // namespace Quandrel::Games::Vtx
