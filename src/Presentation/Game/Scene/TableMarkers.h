#pragma once

#include "Game/Shots/Shot.h"
#include "Presentation/Game/Scene/SpriteQuad.h"

#include <array>

namespace Quandrel::Games::Vtx {

/// The ring that one bounce leaves on the table: grey, or red when it loses the point.
class BallTableContactMarker final : public SpriteQuad {
public:
    static Ref<BallTableContactMarker> Create(const Ref<IPropContainer>& parent, int playerNum, int index);

    void SetSprite_Foul();
    void SetSprite_Good();
    void Show(Engine::Vector3 position);
};

/// The marks of a shot's first three bounces. Two sets take turns, so that one can fade while the other appears.
class BallTableContactMarkers final : public virtual Object {
public:
    BallTableContactMarkers(const Ref<IPropContainer>& parent, int playerNum);

    /// A serve may bounce twice, a return once.
    void ServingMode();
    void RallyingMode();

    /// Only the first three bounces show.
    void ShowMarker(int bounceNum, Engine::Vector3 position);

private:
    using Set = std::array<Ref<BallTableContactMarker>, 3>;

    Set current;
    Set previous;
};

/// A strip across the receiver's end of the table, which warns of a ball that will land short.
class ShortBallIndicator final : public SpriteQuad {
public:
    struct CreateArgs {
        PropArgs Prop;
        float Height = 0;
        float MaxAlpha = 1;
        float PosZ = 0;
    };

    static Ref<ShortBallIndicator> Create(const CreateArgs& args);

    void Show(const Game::Shot& shot);
    void Hide();

private:
    float maxAlpha = 1;
};

} // namespace Quandrel::Games::Vtx
