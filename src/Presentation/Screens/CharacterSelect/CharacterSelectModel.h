#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Character.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/MeterModels.h"
#include "Presentation/Models/PowerModel.h"
#include "Presentation/Texts/T.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {
class INotificationService;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

/// One card of the roster. A locked character has neither power nor rank, and none of the other flags.
struct CharacterSelectPanelModel {
    Vtx::CharacterId CharacterId{};
    Vtx::CharacterRarity CharacterRarity{};
    Vtx::CharacterType CharacterType{};
    bool DisplayNewBadge = false;
    bool DisplayUpgradeBadge = false;
    bool IsLocked = false;
    bool IsSelected = false;
    bool IsUpgradable = false;
    int LevelAvailable = 0;
    std::optional<PowerModel> Power;
    std::optional<RankModel> Rank;

    std::string CharTypeT9nId() const { return T::meta_characters_types(CharacterType); }
};

/// The roster as it stands when it opens; later changes reach it as messages.
struct CharacterSelectModel {
    bool ForceCharacterSelect = false; ///< The inspector is to make the player select their second character.
    std::vector<CharacterSelectPanelModel> Characters;
    int FirmCcy = 0;
    int HardCcy = 0;
    bool ShowRankInfoPanel = false;
    int SoftCcy = 0;
    std::optional<CharacterId> CharacterInspector_CharacterId;
    std::optional<CharacterId> HighlightCharacter;

    /// The roster then opens straight into that character's inspector.
    CharacterSelectModel& OpenCharacterInspectorFor(CharacterId id) {
        CharacterInspector_CharacterId = id;
        return *this;
    }

    void CharacterHasBeenForceSelected() { ForceCharacterSelect = false; }
};

class CharacterSelectModelBuilder final : public ModelBuilder {
public:
    CharacterSelectModel Build() const;

    /// The owned ones from the lowest rank up, then the locked ones; ties go by the level at which they become available.
    static std::vector<CharacterSelectPanelModel> SortCharacters(std::vector<CharacterSelectPanelModel> characters);

private:
    /// What every card reads, found once a build rather than again for each of the roster's characters.
    struct Sources {
        const UserProfile& Profile;
        const INotificationService& Notifications;
        const PowerModelBuilder& Power;
    };

    static CharacterSelectPanelModel BuildPanel(const Character& character, const Sources& sources);
    static bool ShouldShowRankInfo(const UserProfile& profile);
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect
