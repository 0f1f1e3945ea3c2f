#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Skin.h"
#include "Presentation/Models/ChallengePanelModel.h"
#include "Presentation/Models/EventProgress.h"
#include "Presentation/Models/MeterModels.h"
#include "Presentation/Models/WinStreakModels.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Time/Clock.h"

#include <optional>
#include <variant>
#include <vector>

// What the home screen's own controls show.
namespace Quandrel::Games::Vtx::Screens::Home {

struct PlayButtonModel {
    struct TokensAvailable {
        int TokenAvailable = 0;
        int TokenMax = 0;
    };

    struct TokensUnavailable {
        TokensAvailable Next; ///< Shown from the refresh on.
        int RefreshCount = 0;
        DateTime RefreshTime;

        TimeSpan RefreshTimeSpan() const { return RefreshTime - UtcClock::Now(); }
    };

    using IStateModel = std::variant<TokensAvailable, TokensUnavailable>;

    IStateModel StateModel = TokensAvailable{};
};

struct HomeIconModel {
    int NewCount = 0;
    int UgradesCount = 0;

    bool HasNew() const { return NewCount > 0; }
    bool HasUpgrades() const { return UgradesCount > 0; }
};

struct FreeCoinsButtonModel {
    bool IsAvailable = false;
    SoftCcy Reward;
};

struct CharacterSpotlightModel {
    Vtx::CharacterId CharacterId{};
    RankModel Rank;
    Vtx::SkinId SkinId{};
    CharacterType Type{};
};

struct CoachsChallengesModel {
    /// These two read the profile at each call.
    Callback<int()> NotificationCount;
    Callback<bool()> ShowMoreButton;
    std::vector<ChallengePanelModel> Challenges;
    DateTime RefreshTime;
};

/// A timed event in which points are gathered towards a skin.
struct EventProgressModel : EventProgress {
    DateTime EndTime;
};

using WelcomePartyPanelModel = EventProgressModel;

struct SkinEventPanelModel : EventProgressModel {
    SkinEventId EventId{};
    bool IsCollect = false;
    bool IsOffer = false; ///< The free skin is taken, and the others are for sale.

    void Collected() {
        IsCollect = false;
        IsOffer = true;
    }
};

struct StarLeaguePanelModel {
    std::optional<DateTime> EndTime;
    StarLeagueCompetitionUserState State{};

    static StarLeaguePanelModel From(const StarLeagueCompetitionStatus& status) { return {status.LiveEndAt, status.UserState}; }

    bool ShowTimer() const { return State == StarLeagueCompetitionUserState::Live && EndTime; }
};

struct WinStreakPanelModel {
    struct Snapshot {
        bool HasShield = false;
        TimeSpan Remaining; ///< Of the shield while there is one, else of the event.
    };

    DateTime EndTime_Shield;
    int Bonus = 0; ///< Percent.
    DateTime EndTime;
    WinStreakMeterModel Meter;

    Snapshot GetSnapshot(DateTime time) const {
        const bool hasShield = time < EndTime_Shield;
        return {hasShield, (hasShield ? EndTime_Shield : EndTime) - time};
    }
};

} // namespace Quandrel::Games::Vtx::Screens::Home
