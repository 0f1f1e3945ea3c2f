/*
 * Draws a path as a pool of billboards that is kept and reused between showings. All balls share
 * one material, so a single alpha value shows or fades the whole string. Show enables as many
 * balls as there are positions, and Hide fades them before disabling them.
 */
#include "Presentation/Tutorial/BallFlight.h"

#include "Game/Consts.h"
#include "Presentation/Atlases/Match.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core.Engine/Props/Billboard.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr float VisibleAlpha = 0.2f;
constexpr std::size_t UsualBallCount = 50;

} // namespace

// The material must exist before the first AddBall, which hands it to the billboard.
Ref<BallFlight> BallFlight::Create(const CreateArgs& args) {
    const auto flight = Prop::Create<BallFlight>(args);
    flight->ballMat = QdMaterial::Create(flight, ShaderStore::AlphaSelfIllum_MultFAlpha(), Textures().Match());
    while (flight->balls.size() < UsualBallCount) {
        flight->AddBall();
    }
    return flight;
}

void BallFlight::AddBall() {
    // A ball of one colour is a disc from every side, and the camera looks along the table.
    balls.push_back(
        Billboard::Create({.Prop = {.Name = FormatInvariant("ball{0:00}", balls.size()), .Parent = this, .Enabled = false},
                           .Quad = {.Material = ballMat,
                                    .Size = Engine::Vector2(Game::Consts::BallDiameter),
                                    .Sprite = Atlases::Match::Instance.Ball_ServeDot()}}));
}

void BallFlight::Reserve(std::size_t count) {
    while (balls.size() < count) {
        AddBall();
    }
}

// Running tweens go first, or a fade begun by Hide would keep lowering the alpha set here. The
// alpha must be set each time because Hide leaves it at 0.
void BallFlight::Show(const std::vector<QdVector3>& positions) {
    DestroyAllTweens();
    ballMat->SetFloat(ShaderProps::Alpha, VisibleAlpha);
    Reserve(positions.size());

    for (std::size_t i = 0; i < balls.size(); ++i) {
        // Balls beyond the path are switched off, as a longer one may have used them: 3 positions
        // leave balls 0 to 2 on.
        balls[i]->SetEnabled(i < positions.size());
        if (i < positions.size()) {
            balls[i]->SetWorldPos(ToEngine(positions[i]));
        }
    }
}

IPromise<> BallFlight::Hide() {
    co_await Tween("Fade", 0.2f, [this](float alpha) { ballMat->SetFloat(ShaderProps::Alpha, alpha); }, VisibleAlpha, 0);
    for (const Ref<Prop>& ball : balls) {
        ball->Disable();
    }
}

} // namespace Quandrel::Games::Vtx
