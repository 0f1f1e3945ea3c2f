#pragma once

#include "Application/UseCases/ProfileEdits.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/CharacterCardModel.h"
#include "Presentation/Models/ProShotCardModel.h"
#include "Presentation/Models/UnlockedShot.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded {

enum class CharacterUpgradedReturnTarget { CharacterInspector, Home };

/// A character's step to its next power level.
struct CharacterUpgradedModel {
    CharacterCardModel CharacterCard; ///< As it stood before, with a full meter.
    Vtx::CharacterId CharacterId{};
    CharacterUpgradedReturnTarget ReturnTarget{};
    UnlockedShot Shot = UnlockedShot::None;
    std::optional<ProShotCardModel> ProShotCard; ///< Of the shot, if there is one.
    PowerModel UpgradedPower;

    std::string ShotNameT9NId() const { return ProShotCard.value().NameT9nId; }
};

class CharacterUpgradedModelBuilder final : public ModelBuilder {
public:
    CharacterUpgradedModel Build(const UserUpgradesCharacterSummary& summary, CharacterUpgradedReturnTarget returnTarget) const;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded
