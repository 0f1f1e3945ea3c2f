#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Character.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/TokensModel.h"
#include "Presentation/Texts/T.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

/// A character that the player has just won.
struct CharacterUnlockedModel {
    Vtx::CharacterId CharacterId{};
    Vtx::CharacterType CharacterType{};
    std::optional<TokensModel> HomeTokens; ///< Of the match that won it, for the home screen to show.

    /// A pattern for a random pick.
    std::string CharacterBanterT9NId() const { return T::meta_characters_banter_unlocked_RegexPattern(CharacterId); }
    std::string CharacterBioT9NId() const { return T::meta_characters_bios(CharacterId); }
    std::string CharTypeT9nId() const { return T::meta_characters_types(CharacterType); }
};

class CharacterUnlockedModelBuilder final : public ModelBuilder {
public:
    /// Throws for a character that cannot be played.
    CharacterUnlockedModel Build(CharacterId characterId, const std::optional<TokensModel>& tokens) const;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
