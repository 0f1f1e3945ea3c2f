#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Character.h"
#include "Presentation/Models/PowerModel.h"
#include "Presentation/Texts/T.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

/// What a character's trading card shows.
struct CharacterCardModel {
    CharacterId Id{};
    PowerModel Power;
    CharacterRarity Rarity{};
    CharacterType Type{};
    std::optional<Text> Banter; ///< Without it the card has no speech bubble.

    std::string TypeT9nId() const { return T::meta_characters_types(Type); }
};

} // namespace Quandrel::Games::Vtx
