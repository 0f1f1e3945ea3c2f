#pragma once

#include "Game/Physics/PhysicalPlayer.h"
#include "Presentation/Game/Scene/SpriteQuad.h"

#include <string>

namespace Quandrel::Games::Vtx {

/// Stands for the opponent, who has no body: a translucent pointer at table height, under their name. It starts hidden.
class Player2VisualRepresentation final : public SpriteQuad {
public:
    struct CreateArgs {
        PropArgs Prop;
        std::string PlayerName;
        int RenderQueue = 0;
    };

    static Ref<Player2VisualRepresentation> Create(const CreateArgs& args);

    void Position(const Game::PlayerTransform& transform);
};

} // namespace Quandrel::Games::Vtx
