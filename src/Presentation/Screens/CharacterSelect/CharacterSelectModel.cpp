/*
 * Gathers what the roster shows. `Build` looks up the shared services once, makes a panel for each
 * character in the repository, owned or not, and sorts the panels. It then adds the wallet
 * balances, the onboarding state and whether to show the rank panel.
 */
#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"

#include "Application/Services/Notifications/Notifications.h"
#include "Application/UseCases/Onboarding.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/Map.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

CharacterSelectModel CharacterSelectModelBuilder::Build() const {
    const auto characters = Resolve<ICharacterRepo>();
    const Ref<UserProfile> profile = Profile();
    const auto notifications = Resolve<INotificationList>();
    const auto power = Resolve<PowerModelBuilder>();
    // `Sources` holds bare references, so the objects behind them must outlive the loop. The local
    // variables above keep them alive until `Build` returns.
    const Sources sources{.Profile = *profile, .Notifications = *notifications, .Power = *power};
    std::vector<CharacterSelectPanelModel> panels;
    for (const Character& character : *characters) {
        panels.push_back(BuildPanel(character, sources));
    }

    const auto onboarding = Use<OnboardingStatus>();
    // Used twice below, so that the forced selection and the highlight concern the same character.
    const auto highlight = onboarding->CharacterToHighlight();
    const auto& wallet = profile->Wallet();

    return {.ForceCharacterSelect = onboarding->ShouldForceCharacterSelectFor(highlight),
            .Characters = SortCharacters(std::move(panels)),
            .FirmCcy = wallet.Firm().Amount,
            .HardCcy = wallet.Hard().Amount,
            .ShowRankInfoPanel = ShouldShowRankInfo(*profile),
            .SoftCcy = wallet.Soft().Amount,
            .HighlightCharacter = highlight};
}

CharacterSelectPanelModel CharacterSelectModelBuilder::BuildPanel(const Character& character, const Sources& sources) {
    const InventoryCharacter* owned = sources.Profile.Inventory().TryGetCharacterById(character.Id);
    CharacterSelectPanelModel panel{.CharacterId = character.Id,
                                    .CharacterRarity = character.Rarity,
                                    .CharacterType = character.Type,
                                    .IsLocked = owned == nullptr,
                                    .LevelAvailable = character.AvailableAtLevel.Number};
    // Stopping here leaves power and rank empty and the flags false, and keeps the null `owned`
    // from being read below.
    if (!owned) {
        return panel;
    }

    // Generic, so that one test serves both types of notification.
    const auto isAboutCharacter = [&](const auto& notification) { return notification.CharacterId == character.Id; };

    panel.DisplayNewBadge = sources.Notifications.Has<NewCharacterNotification>(isAboutCharacter);
    panel.DisplayUpgradeBadge = sources.Notifications.Has<CharacterIsUpgradableNotification>(isAboutCharacter);
    panel.IsSelected = sources.Profile.SelectedCharacter().Id() == character.Id;
    panel.IsUpgradable = owned->UpgradeAvailable();
    panel.Power = sources.Power.Build(owned->PowerLevel(), owned->PowerPointsCount());
    panel.Rank = Map::RankModel(*owned);
    return panel;
}

std::vector<CharacterSelectPanelModel>
CharacterSelectModelBuilder::SortCharacters(std::vector<CharacterSelectPanelModel> characters) {
    // The key is compared from left to right, and false sorts before true, which puts owned
    // characters first. Locked ones have no rank and all count as 0, so only the level orders
    // them. Owned at ranks 3 and 1 and locked at levels 5 and 2 come out as rank 1, rank 3, level
    // 2, level 5. The stable sort keeps full ties in the order they came in.
    std::ranges::stable_sort(characters, {}, [](const CharacterSelectPanelModel& panel) {
        return std::tuple(panel.IsLocked, panel.Rank ? panel.Rank->Number : 0, panel.LevelAvailable);
    });
    return characters;
}

// The minimum level itself counts. Once dismissed, the panel stays away whatever the level.
bool CharacterSelectModelBuilder::ShouldShowRankInfo(const UserProfile& profile) {
    return !profile.History().DismissedCharacterSelectRankInfo() &&
           profile.Level().Number >= profile.Config().CharacterSelectRankInfoMinLevel;
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect
