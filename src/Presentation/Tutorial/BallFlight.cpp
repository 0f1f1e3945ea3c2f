#include "Presentation/Tutorial/BallFlight.h"

#include "Engine/Graphics/MeshGraphic.h"
#include "Engine/Graphics/Primitives.h"
#include "Game/Consts.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr float VisibleAlpha = 0.2f;
constexpr std::size_t UsualBallCount = 50;

} // namespace

Ref<BallFlight> BallFlight::Create(const CreateArgs& args) {
    const auto flight = Prop::Create<BallFlight>(args);
    flight->ballMat = QdMaterial::Create(flight, ShaderStore::ColorConstant_MultFAlpha());
    while (flight->balls.size() < UsualBallCount) {
        flight->AddBall();
    }
    return flight;
}

void BallFlight::AddBall() {
    const auto ball = Prop::Create<EmptyProp>({.Name = FormatInvariant("ball{0:00}", balls.size()),
                                               .Parent = this,
                                               .Enabled = false,
                                               .LocalScale = Engine::Vector3(Game::Consts::BallDiameter)},
                                              Engine::CreatePrimitive(Engine::PrimitiveShape::Sphere));
    ball->Owner().GetComponent<Engine::MeshGraphic>()->SetDrawMaterial(ballMat->Material());
    balls.push_back(ball);
}

void BallFlight::Show(const std::vector<QdVector3>& positions) {
    DestroyAllTweens();
    ballMat->SetFloat(ShaderProps::Alpha, VisibleAlpha);
    while (balls.size() < positions.size()) {
        AddBall();
    }

    for (std::size_t i = 0; i < balls.size(); ++i) {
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
