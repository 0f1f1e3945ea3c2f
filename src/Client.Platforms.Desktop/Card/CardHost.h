#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <string>

namespace Quandrel::Games::Vtx::Desktop {

/// What a card says, in the player's language.
struct CardContent {
    std::string Title;
    std::string Headline;
    std::string Caption;
    std::string Note;
    Engine::Color Accent;
};

/// Lays a card over the game where a phone would show its store or an advert.
class CardHost final : public Object {
public:
    static constexpr TimeSpan Duration = QdTime::Secs(2);

    /// Until there is a canvas, a card only takes its time.
    void ShowIn(Engine::SceneObject& rootCanvas) { canvas = &rootCanvas; }

    /// True when the card ran to its end, false when it was closed before. `closesEarly` plays a player who does that.
    Task<bool> Show(CardContent content, bool closesEarly = false);

private:
    Weak<Engine::SceneObject> canvas;
};

} // namespace Quandrel::Games::Vtx::Desktop
