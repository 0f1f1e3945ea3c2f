/*
 * Looks up the character's record for its type, and puts that into the model with the id and the
 * tokens, which pass through unchanged.
 */
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedModel.h"

#include "Domain.Static/Repos/CharacterRepo.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

CharacterUnlockedModel CharacterUnlockedModelBuilder::Build(CharacterId characterId,
                                                            const std::optional<TokensModel>& tokens) const {
    const Character* character = Resolve<ICharacterRepo>()->Item(characterId);
    // The type below is read through this pointer, so an unknown id ends here, named in the error.
    if (!character) {
        throw QdInvalidOperationException(Format("Couldn't find char {0}", EnumName(characterId)));
    }

    return {.CharacterId = characterId, .CharacterType = character->Type, .HomeTokens = tokens};
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
