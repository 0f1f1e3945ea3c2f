/*
 * Turns enumeration values and screen class names into the texts that analytics reports. An
 * overload either spells its texts out in a switch or derives them from the enumerator's name in
 * lower or snake case. The derived texts all come from one cache, KeptText. A switch falls back to
 * the enumerator's name for a value it does not list. Screen names come from a fixed table, and a
 * class that is not in it has no name.
 */
#include "Application/Analytics/AnalyticsTexts.h"

#include "Domain.Static/Repos/Lookup.h"
#include "Quandrel.Core/Text/Culture.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Quandrel::Games::Vtx {

namespace {

struct LoggedScreen {
    std::string_view Class;
    std::string_view Name;
};

// A screen is reported only if its class has a row here. CloudAnalytics looks rows up by the short
// name of the screen's type, so "MatchScreen" gives "Match". If a screen class is renamed, its row
// has to be renamed too, or its views stop being reported.
constexpr LoggedScreen LoggedScreens[] = {
    {"Account_DeleteScreen", "Account Delete"},
    {"Account_DisconnectScreen", "Account Disconnect"},
    {"Account_SignInScreen", "Account Sign In"},
    {"Account_FoundScreen", "AccountFound"},
    {"AdBlockConversionScreen", "Ad Block Conversion"},
    {"AdBlockPurchasedScreen", "Ad Block Purchased"},
    {"AvatarConversionScreen", "Avatar Conversion"},
    {"AvatarSelectScreen", "Avatar Select"},
    {"ChangeNameScreen", "Change Name"},
    {"CharacterInspectorScreen", "Character Inspector"},
    {"CharacterSelectScreen", "Character Select"},
    {"CharacterUnlockedScreen", "Character Unlocked"},
    {"CharacterUpgradedScreen", "Character Upgraded"},
    {"FreeGiftScreen", "Free Gift"},
    {"HomeScreen", "Home"},
    {"LeaderboardsScreen", "Leaderboards"},
    {"LeagueUnlockedScreen", "League Unlocked"},
    {"MatchResultsScreen", "Match Results"},
    {"MatchScreen", "Match"},
    {"MatchmakingScreen", "Matchmaking"},
    {"PowerPackOpeningScreen", "Power Pack Opening"},
    {"PowerPackPurchaseInfoScreen", "Power Pack Purchase Info"},
    {"ProfileScreen", "Profile"},
    {"RoadToGloryScreen", "Road To Glory"},
    {"SeasonAnnouncementScreen", "Season Announcement"},
    {"SeasonBadgeUnlockedScreen", "Season Badge Unlocked"},
    {"SeasonPassScreen", "Season Pass"},
    {"SettingsScreen", "Settings"},
    {"ShopScreen", "Shop"},
    {"SignInReminderScreen", "Sign In Reminder"},
    {"SkinEventScreen", "Skin Event"},
    {"SocialProfileScreen", "Social Profile"},
    {"SpecialPackConversionScreen", "Special Pack Conversion"},
    {"SpecialPackConversionScreen_Old", "{Special Pack Conversion - Old"},
    {"StarLeaguePrizeRevealScreen", "Star League Prize Reveal"},
    {"TokenDoublersTopUpScreen", "Token Doublers Top-up"},
    {"TutorialMatchScreen", "Tutorial"},
    {"TutorialRestoreAccountScreen", "Tutorial Restore Account"},
    {"TutorialSignInScreen", "Tutorial Sign In"},
    {"VipConversionScreen", "VIP Conversion"},
    {"VipPurchaseConfirmationScreen", "VIP Purchase Confirmation"},
    {"WelcomePartyScreen", "Welcome Party"},
    {"WinStreakScreen", "Win Streak"},
};

/// Each enumerator's text made once: events name the same few values again and again (a new session names the status and
/// character of every expired challenge).
template <NamedEnum Enum, std::string (*Make)(std::string_view)>
std::string KeptText(Enum value) {
    constexpr auto& known = EnumValues<Enum>;
    // There is one array for each pair of Enum and Make, built on the first call, and the language
    // makes that initialisation thread-safe. The texts stand in the order of EnumValues, so a
    // position in one is the same position in the other.
    static const auto texts = [] {
        std::array<std::string, known.size()> made;
        std::ranges::transform(known, made.begin(), [](Enum each) { return Make(EnumName(each)); });
        return made;
    }();
    // Searches by value and does not index with the enumerator's number, so enumerations with gaps
    // or a nonzero start work too. For the third listed value the distance from the beginning is
    // 2, which picks texts[2]. A value that is not listed has its text made afresh on every call.
    const auto found = std::ranges::find(known, value);
    return found == known.end() ? Make(EnumName(value)) : texts[static_cast<std::size_t>(found - known.begin())];
}

std::string Lowered(std::string_view name) {
    return ToLower(name, Culture::Invariant);
}

template <class Enum>
std::string LowerCaseName(Enum value) {
    return KeptText<Enum, Lowered>(value);
}

template <class Enum>
std::string SnakeCaseName(Enum value) {
    return KeptText<Enum, ToSnakeCase>(value);
}

} // namespace

std::string AnalyticsText(ChallengeStatus status) {
    return SnakeCaseName(status);
}

std::string AnalyticsText(CharacterId id) {
    return LowerCaseName(id);
}

std::string AnalyticsText(CurrencyType type) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new one. Such a value leaves the switch and is reported by its enumerator's name.
    switch (type) {
    case CurrencyType::Hard: return "gems";
    case CurrencyType::Soft: return "coins";
    case CurrencyType::Firm: return "credits";
    }
    return EnumName(type);
}

std::string AnalyticsText(OnboardingStep step) {
    // The test relies on the numeric order of the enumerators: whatever lies from Stage1_Intro to
    // Stage5_Intro, both included, is only lowered, so Stage1_Intro gives "stage1_intro". A step
    // added inside that range takes this form as well, and one outside it takes snake case.
    const bool isStage = step >= OnboardingStep::Stage1_Intro && step <= OnboardingStep::Stage5_Intro;
    return isStage ? LowerCaseName(step) : SnakeCaseName(step);
}

std::string AnalyticsText(PowerPackOpenSite site) {
    switch (site) {
    case PowerPackOpenSite::LevelUp: return "levelUp";
    case PowerPackOpenSite::SeasonPass_Bonus: return "seasonPass_bonus";
    case PowerPackOpenSite::SeasonPass_Free: return "seasonPass_free";
    // The text departs from the enumerator here: premium is reported as "vip", so it cannot be
    // derived from the name.
    case PowerPackOpenSite::SeasonPass_Premium: return "seasonPass_vip";
    case PowerPackOpenSite::Shop: return "shop";
    case PowerPackOpenSite::SpecialPack: return "special_pack";
    }
    return EnumName(site);
}

std::string AnalyticsText(SkinEventId id) {
    return LowerCaseName(id);
}

std::string AnalyticsText(SpendProfile profile) {
    return SnakeCaseName(profile);
}

// These texts mix camel case and underscores, as in "coinPack_purchase", so neither the lower-case
// nor the snake-case helper could produce them.
std::string AnalyticsText(VirtualCcySpendSite site) {
    switch (site) {
    case VirtualCcySpendSite::ChallengePurchase: return "challenge_purchase";
    case VirtualCcySpendSite::CharacterUpgrade: return "character_upgrade";
    case VirtualCcySpendSite::CoinPackPurchase: return "coinPack_purchase";
    case VirtualCcySpendSite::CreditPackPurchase: return "creditPack_purchase";
    case VirtualCcySpendSite::PowerPackPurchase: return "powerPack_purchase";
    case VirtualCcySpendSite::TokenDoublerTopup: return "tokenDoubler_topup";
    case VirtualCcySpendSite::AvatarConversion: return "avatar_conversion";
    case VirtualCcySpendSite::WinStreakEvent: return "winStreak_event";
    }
    return EnumName(site);
}

std::optional<std::string_view> AnalyticsScreenName(std::string_view screenClass) {
    const LoggedScreen* screen = Lookup::Find(LoggedScreens, &LoggedScreen::Class, screenClass);
    // The view refers to a string literal in the static table, so it stays valid after the call,
    // whatever becomes of screenClass.
    return screen ? std::optional(screen->Name) : std::nullopt;
}

} // namespace Quandrel::Games::Vtx
