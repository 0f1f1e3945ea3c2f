/*
 * Holds the player's history as one plain, comparable state struct and wraps it in a model with a
 * getter and a recording method for most fields. Recording goes through Edit, which marks the
 * model dirty before handing out the state; active time alone bypasses it. Events that may recur
 * store the time or season they were last shown, while one-time steps store a flag that is set
 * here and not cleared. The model keeps no rule on how often something may be shown: callers read
 * the last time and decide.
 */
#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

// A new kind also needs a case in SlotOf, or its season is not remembered.
enum class VipConversionType { Standard = 0, Reconversion = 1, MaxTier = 2, FinalDay = 3, LastChance = 4 };
// Boost.Describe knows just the enumerators listed here, so the list must be kept in step with the
// enum.
BOOST_DESCRIBE_ENUM(VipConversionType, Standard, Reconversion, MaxTier, FinalDay, LastChance)

/// When the screen of one event or offer was last shown.
template <class TId>
struct LastShown {
    TId Id{};
    DateTime ShownTime;

    bool operator==(const LastShown&) const = default;
};

/// The season in which each kind of VIP pitch was last made; 0 for never.
struct VipConversionSeasons {
    int FinalDay = 0;
    int MaxTier = 0;
    // Serves both Standard and Reconversion.
    int SeasonStart = 0;

    bool operator==(const VipConversionSeasons&) const = default;
};

/// "Hsa" stands for home-screen announcement.
struct UserHistoryState {
    // Holds at most one entry for each id as long as entries are added through SkinEventShown; an
    // id without an entry has not been recorded as shown.
    std::vector<LastShown<SkinEventId>> LastSkinEventsShown;
    std::vector<LastShown<SpecialPackType>> LastSpecialPackOffersShown;
    bool CompletedTutorial = false;
    int DaysPlayed = 0; ///< UTC days on which a match was requested.
    bool DismissedCharacterSelectRankInfo = false;
    bool ForcedCharacterSelect = false;
    // Keeps its value-initialised id until the first match is requested.
    CharacterId LastOpponent{};
    // Empty until first shown, as with the other optional times here.
    std::optional<DateTime> LastFreeGiftShownHsa;
    std::optional<DateTime> LastInAppReviewRequest;
    std::optional<DateTime> LastWinStreakEventHsa;
    std::optional<DateTime> LastPreMatchTokenDoublersTopUp;
    // A season number rather than a time; 0 until SeasonAnnouncementShown is called.
    int LastSeasonAnnouncement = 0;
    std::optional<DateTime> LastSignInReminderHsa;
    std::optional<DateTime> LastSysNotificationAuthRequest;
    // Kept apart from LastVipConversionPrompt, so an announcement in a season does not count as a
    // prompt in it.
    VipConversionSeasons LastVipConversionHsa;
    VipConversionSeasons LastVipConversionPrompt;
    // Belongs to the UTC date of TimeLastMatchPlayed and is not cleared at midnight. After 5
    // requests yesterday it still reads 5 today, until the next request sets it to 1.
    int MatchesToday = 0;
    bool ShownPowerPackShopUnlockedHsa = false;
    bool ShownWelcomePartyEvent = false;
    bool ShownWelcomePartyEventReminder = false;
    // Total active time, which grows through AddActiveTime and which SetTimeActive refuses to
    // lower.
    TimeSpan TimeActive;
    // Set when a match is requested, not when it ends. It has no empty state: before the first
    // request it holds the default DateTime.
    DateTime TimeLastMatchPlayed;

    bool operator==(const UserHistoryState&) const = default;
};

/// What the player has already seen or done, so that the game neither repeats a one-time step nor nags.
class UserHistory : public ModelBase {
public:
    using SkinEventHistory = LastShown<SkinEventId>;
    using SpecialPackOfferHistory = LastShown<SpecialPackType>;

    explicit UserHistory(UserHistoryState state) : state(std::move(state)) {}

    // Refers to the live state, so later changes show through it; copy it to keep a snapshot or to
    // compare before and after.
    const UserHistoryState& State() const { return state; }
    bool CompletedTutorial() const { return state.CompletedTutorial; }
    int DaysPlayed() const { return state.DaysPlayed; }
    bool DismissedCharacterSelectRankInfo() const { return state.DismissedCharacterSelectRankInfo; }
    bool ForcedCharacterSelect() const { return state.ForcedCharacterSelect; }
    std::optional<DateTime> LastFreeGiftShownHsa() const { return state.LastFreeGiftShownHsa; }
    std::optional<DateTime> LastInAppReviewRequest() const { return state.LastInAppReviewRequest; }
    CharacterId LastOpponent() const { return state.LastOpponent; }
    std::optional<DateTime> LastPreMatchTokenDoublersTopUp() const { return state.LastPreMatchTokenDoublersTopUp; }
    std::optional<DateTime> LastSignInReminderHsa() const { return state.LastSignInReminderHsa; }
    std::optional<DateTime> LastSysNotificationAuthRequest() const { return state.LastSysNotificationAuthRequest; }
    int LastSeasonAnnouncement() const { return state.LastSeasonAnnouncement; }
    std::optional<DateTime> LastWinStreakEventHsa() const { return state.LastWinStreakEventHsa; }
    // May still be the count of an earlier day; compare the date of TimeLastMatchPlayed with
    // today's before relying on it.
    int MatchesToday() const { return state.MatchesToday; }
    bool ShownPowerPackShopUnlockedHsa() const { return state.ShownPowerPackShopUnlockedHsa; }
    bool ShownWelcomePartyEvent() const { return state.ShownWelcomePartyEvent; }
    bool ShownWelcomePartyEventReminder() const { return state.ShownWelcomePartyEventReminder; }
    TimeSpan TimeActive() const { return state.TimeActive; }
    DateTime TimeLastMatchPlayed() const { return state.TimeLastMatchPlayed; }
    std::optional<DateTime> LastSkinEventShownFor(SkinEventId id) const;
    std::optional<DateTime> LastSpecialPackOfferShownFor(SpecialPackType id) const;
    // The season of the last announcement of this kind, or 0 when there was none or the kind is
    // not remembered.
    int LastVipConversionHsa(VipConversionType type) const;
    int LastVipConversionPrompt(VipConversionType type) const;

    void CharacterSelectForced() { Edit().ForcedCharacterSelect = true; }
    void CharacterSelectRankInfoDismissed() { Edit().DismissedCharacterSelectRankInfo = true; }
    void FreeGiftHsaShown() { Edit().LastFreeGiftShownHsa = UtcClock::Now(); }
    void InAppReviewRequested() { Edit().LastInAppReviewRequest = UtcClock::Now(); }
    void PowerPackShopUnlockedHsaShown() { Edit().ShownPowerPackShopUnlockedHsa = true; }
    void PreMatchTokenDoublersTopUpShown() { Edit().LastPreMatchTokenDoublersTopUp = UtcClock::Now(); }
    // Stores the number as given, so a lower season replaces a higher one.
    void SeasonAnnouncementShown(int seasonNum) { Edit().LastSeasonAnnouncement = seasonNum; }
    void SignInReminderHsaShown() { Edit().LastSignInReminderHsa = UtcClock::Now(); }
    void SysNotificationAuthRequestShown() { Edit().LastSysNotificationAuthRequest = UtcClock::Now(); }
    void TutorialCompleted() { Edit().CompletedTutorial = true; }
    void WelcomePartyEventHsaShown() { Edit().ShownWelcomePartyEvent = true; }
    void WelcomePartyEventReminderHsaShown() { Edit().ShownWelcomePartyEventReminder = true; }
    void WinStreakEventHsaShown() { Edit().LastWinStreakEventHsa = UtcClock::Now(); }
    void SkinEventShown(SkinEventId id);
    void SpecialPackOfferShown(SpecialPackType id);
    void VipConversionHsaShown(int seasonNum, VipConversionType type);
    void VipConversionPromptShown(int seasonNum, VipConversionType type);
    // Call once for each request: every call raises MatchesToday or opens a new day, and replaces
    // the last opponent.
    void UserRequestsMatch(CharacterId opponentId);

    /// Active time asks for no save of its own; it is written with the next one.
    void AddActiveTime(TimeSpan delta) {
        // Adds in ticks with saturation, so a huge delta stops at the largest tick count instead
        // of wrapping to a negative time.
        state.TimeActive = TimeSpan::FromTicks(SaturatingAdd(state.TimeActive.Ticks(), delta.Ticks()));
    }
    // Replaces the total, for instance 2 hours by 3. A lower value is logged and ignored, and like
    // AddActiveTime it does not call Dirty.
    void SetTimeActive(TimeSpan timeActive);

private:
    // The way to change a field that must be saved; writing to state directly would leave the
    // model unmarked.
    UserHistoryState& Edit() {
        Dirty();
        return state;
    }

    UserHistoryState state;
};

using IUserHistory = UserHistory;
using IReadonlyUserHistory = UserHistory;

} // namespace Quandrel::Games::Vtx
