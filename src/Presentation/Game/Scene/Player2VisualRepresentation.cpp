/*
 * Marks player 2 with a faint pointer and a name label that is its child and so moves and turns
 * with it. Position places the pointer at table height, a fixed distance ahead of the player.
 */
#include "Presentation/Game/Scene/Player2VisualRepresentation.h"

#include "Game/Consts.h"
#include "Presentation/Atlases/Match.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Presentation/Style/FontType.h"
#include "Presentation/Style/VtxColors.h"
#include "Presentation/Texts/VtxStrings.h"
#include "Quandrel.Games.Core.Engine/Props/LabelProp.h"

#include <cmath>

namespace Quandrel::Games::Vtx {

Ref<Player2VisualRepresentation> Player2VisualRepresentation::Create(const CreateArgs& args) {
    const auto figure = Prop::Create<Player2VisualRepresentation>(args.Prop);
    figure->Build({.Texture = Textures().Match(),
                   .Sprite = Atlases::Match::Instance.P2Pointer(),
                   .Pivot = Pivot3D::BottomCenter,
                   .Scale = 0.0035f});
    // The label below gets the same queue, so pointer and name keep one place in the drawing order
    // against the rest of the scene.
    figure->Material()->SetRenderQueue(args.RenderQueue);
    figure->SetAlpha(0.3f);

    LabelProp::Create({.Prop = {.Name = "lblPlayer2Name", .Parent = figure, .LocalPos = {{0, 0.19f, 0}}},
                       .Alignment = TextAlignment::BottomCenter,
                       .CharacterSpacing = -1,
                       .Color = VtxColors::TextWhite.WithAlpha(0.65f),
                       .Font = &FontType::Principal,
                       .FontSize = 1,
                       .Outline = {{VtxColors::StrokeBlack, 0.17f}},
                       .RenderQueue = args.RenderQueue,
                       .Style = FontStyleFlags::UpperCase,
                       .Text = VtxStrings::ColorDelineate(args.PlayerName, VtxColors::TextYellow, "")});
    return figure;
}

void Player2VisualRepresentation::Position(const Game::PlayerTransform& transform) {
    // Distance from the player to the pointer, along the direction faced.
    constexpr float Reach = 0.8f;

    // A player who has not been turned yet is taken to face the table.
    const float yaw = glm::radians(std::abs(transform.RotationD) < 1e-5f ? 180 : transform.RotationD);
    // The player's own height is ignored, so the pointer stays level with the table top.
    SetWorldPos(
        {transform.Position.x + Reach * std::sin(yaw), Game::Consts::TableTop, transform.Position.z + Reach * std::cos(yaw)});
    SetWorldRotEuler({0, transform.RotationD + 180, 0});
}

} // namespace Quandrel::Games::Vtx
