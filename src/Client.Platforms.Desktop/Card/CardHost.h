#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <array>
#include <cstddef>
#include <string>

namespace Quandrel::Games::Vtx::Desktop {

class StandInCard;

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
    /// How long a card that ended is kept for the next, which most purchases and adverts that follow one another come within;
    /// after that it is freed, as what a screen or popup made for it is.
    static constexpr TimeSpan KeptFor = QdTime::Secs(5);

    /// With the card that it put away.
    ~CardHost() override;

    /// Until there is a canvas, a card only takes its time.
    void ShowIn(Engine::SceneObject& rootCanvas) { canvas = &rootCanvas; }

    /// True when the card ran to its end, false when it was closed before. `closesEarly` plays a player who does that.
    Task<bool> Show(CardContent content, bool closesEarly = false);
    /// Readies the next part of the card that `Show` would show next with this content, for a frame before the one that shows
    /// it: the one that asks for it, or quiet ones before that. First its making, in three parts (or at once, `makingWhole`,
    /// for the frame that asks for it), then the laying out of its texts, one at a time. False once none is left, and while a
    /// card is shown, over which the next is made as it is asked for. A card made so and not shown is freed after
    /// `KeptFor`, as one that ended is.
    bool Prepare(const CardContent& content, bool makingWhole = false);

    /// Shapes the next few of the texts that `Show` would show with this content, those that it has not shaped ahead
    /// already, without making the card: for frames with other work just before the one that asks for it, as those in which
    /// the wait box of a purchase is built. False once none is left.
    bool ShapeAhead(const CardContent& content);

private:
    /// About how many characters `ShapeAhead` shapes at a time, each text whole.
    static constexpr std::size_t CharactersShapedAhead = 20;

    /// The card put away at the end of the last, shown again with new content if it comes within `KeptFor`: a purchase or an
    /// advert that follows another then finds its controls, materials and meshes made, and those of its texts laid out when
    /// they say the same.
    Ref<StandInCard> CardIn(Engine::SceneObject& parent, const CardContent& content);

    Weak<Engine::SceneObject> canvas;
    Weak<StandInCard> kept;
    /// What `ShapeAhead` last shaped for each of the card's texts.
    std::array<std::string, 4> shapedAhead;
};

} // namespace Quandrel::Games::Vtx::Desktop
