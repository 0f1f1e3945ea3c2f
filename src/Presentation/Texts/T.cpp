/*
 * Builds text ids by joining fixed, dotted parts with the name of an enum value or with a string
 * from the caller. Nothing is looked up here, so an id without a text is returned like any other.
 * The spelling of the enum part depends on the function: most use ToCamelString, avatars and power
 * packs use EnumName unchanged, and the skin event notifications and banter patterns use
 * LowerName. Swapping one for another can give a different id. The functions at the end return
 * regular expressions instead of ids.
 */
#include "Presentation/Texts/T.h"

#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Skin.h"
#include "Presentation/Atlases/StatType.h"
#include "Presentation/Atlases/UnlockedLeague.h"
#include "Presentation/Models/UnlockedShot.h"
#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games::Vtx::T {

namespace {

std::string LowerName(auto id) {
    return ToLower(EnumName(id), Culture::Invariant);
}

} // namespace

// The name goes in just as the enum spells it, so renaming an enumerator changes the text id.
std::string meta_avatars_names(AvatarId avatar) {
    return "meta.avatars.names." + std::string(EnumName(avatar));
}

// The challenge id is inserted as given: "daily" yields
// "meta.challenges.titles.daily.notification". An empty id would leave two dots in a row.
std::string meta_challenges_titles_notification(const std::string& challengeId) {
    return "meta.challenges.titles." + challengeId + ".notification";
}

std::string meta_challenges_titles_plural(const std::string& challengeId) {
    return "meta.challenges.titles." + challengeId + ".plural";
}

std::string meta_challenges_titles_singular(const std::string& challengeId) {
    return "meta.challenges.titles." + challengeId + ".singular";
}

std::string meta_characters_bios(CharacterId character) {
    return "meta.characters.bios." + ToCamelString(character);
}

std::string meta_characters_names(CharacterId character) {
    return "meta.characters.names." + ToCamelString(character);
}

// The skin comes before the character, so one skin has a separate text for each character.
std::string meta_characters_skins(SkinId skin, CharacterId character) {
    return "meta.characters.skins." + ToCamelString(skin) + "." + ToCamelString(character);
}

std::string meta_characters_types(CharacterType type) {
    return "meta.characters.types." + ToCamelString(type);
}

std::string meta_currency(CurrencyType currency) {
    return "meta.currency." + ToCamelString(currency);
}

std::string meta_leagueGroups(LeagueGroup group) {
    return "meta.leagueGroups." + ToCamelString(group);
}

// No dot stands before "League", which makes it part of the last segment: a group spelled "gold"
// gives "meta.leagueGroups.goldLeague", next to "meta.leagueGroups.gold" from the function above.
std::string meta_leagueGroups_League(LeagueGroup group) {
    return "meta.leagueGroups." + ToCamelString(group) + "League";
}

std::string meta_powerPacks(PowerPackType pack) {
    return "meta.powerPacks." + std::string(EnumName(pack));
}

std::string meta_rarity(CharacterRarity rarity) {
    return "meta.rarity." + ToCamelString(rarity);
}

std::string meta_stats(StatType stat) {
    return "meta.stats." + ToCamelString(stat);
}

// Takes the event in lower case throughout, while the screens.skinEvents ids below spell the same
// event with ToCamelString.
std::string match_notifications_skinEvents(SkinEventId event) {
    return "match.notifications.skinEvents." + LowerName(event);
}

// False covers every platform that is not Apple's and picks the Google text.
std::string messages_pointOfSale_contactingStore_body(bool isApplePlatform) {
    return isApplePlatform ? "messages.pointOfSale.contactingStore.body_apple"
                           : "messages.pointOfSale.contactingStore.body_google";
}

std::string messages_updateRequired_body(bool isApplePlatform) {
    return isApplePlatform ? "messages.updateRequired.body_apple" : "messages.updateRequired.body_google";
}

std::string screens_characterInspector_stats_descriptions(StatType stat) {
    return "screens.characterInspector.stats.descriptions." + ToCamelString(stat);
}

std::string screens_characterUpgraded_coach_text_proShots(UnlockedShot shot) {
    return "screens.characterUpgraded.coach.text.proShots." + ToCamelString(shot);
}

std::string screens_leagueUnlocked_coach(UnlockedLeague league) {
    return "screens.leagueUnlocked.coach." + ToCamelString(league);
}

std::string screens_leagueUnlocked_title(UnlockedLeague league) {
    return "screens.leagueUnlocked.title." + ToCamelString(league);
}

// The caller must pass the name already spelled as the id needs it, since its case is left alone.
std::string screens_profile_stats(const std::string& statName) {
    return "screens.profile.stats." + statName;
}

// The id has "sections" where the function name has "section", so search for both when tracing a
// text.
std::string screens_roadToGlory_section_body(LeagueGroup group) {
    return "screens.roadToGlory.sections." + ToCamelString(group) + ".body";
}

std::string screens_roadToGlory_section_title(LeagueGroup group) {
    return "screens.roadToGlory.sections." + ToCamelString(group) + ".title";
}

// The event sits in the middle of the id, with its stage after it. The locked stage has a single
// text; the others split into a title, a subtitle and, for inProgress, a footer.
std::string screens_skinEvents_collected_subtitle(SkinEventId event) {
    return "screens.skinEvents." + ToCamelString(event) + ".collected.subtitle";
}

std::string screens_skinEvents_collected_title(SkinEventId event) {
    return "screens.skinEvents." + ToCamelString(event) + ".collected.title";
}

std::string screens_skinEvents_inProgress_footer(SkinEventId event) {
    return "screens.skinEvents." + ToCamelString(event) + ".inProgress.footer";
}

std::string screens_skinEvents_inProgress_subtitle(SkinEventId event) {
    return "screens.skinEvents." + ToCamelString(event) + ".inProgress.subtitle";
}

std::string screens_skinEvents_inProgress_title(SkinEventId event) {
    return "screens.skinEvents." + ToCamelString(event) + ".inProgress.title";
}

std::string screens_skinEvents_locked(SkinEventId event) {
    return "screens.skinEvents." + ToCamelString(event) + ".locked";
}

std::string screens_skinEvents_readyToCollect_subtitle(SkinEventId event) {
    return "screens.skinEvents." + ToCamelString(event) + ".readyToCollect.subtitle";
}

std::string screens_skinEvents_readyToCollect_title(SkinEventId event) {
    return "screens.skinEvents." + ToCamelString(event) + ".readyToCollect.title";
}

// Each `\.` matches a real dot, and `^` ties the match to the start of the id. For an enumerator
// `Foo` it matches "meta.characters.banter.matchmaking.foo.12". The name needs no escaping,
// because an ordinary identifier holds no regex operators. Without a closing `$`, further
// characters may follow the digits.
std::string meta_characters_banter_matchmaking_RegexPattern(CharacterId character) {
    return R"(^meta\.characters\.banter\.matchmaking\.)" + LowerName(character) + R"(\.\d+)";
}

std::string meta_characters_banter_unlocked_RegexPattern(CharacterId character) {
    return R"(^meta\.characters\.banter\.unlocked\.)" + LowerName(character) + R"(\.\d+)";
}

std::string meta_characters_banter_upgradeAvailable_RegexPattern(CharacterId character) {
    return R"(^meta\.characters\.banter\.upgradeAvailable\.)" + LowerName(character) + R"(\.\d+)";
}

// The "proShot" and "standard" segments keep two sets of upgrade lines apart, so this pattern
// cannot match an id meant for the next one.
std::string meta_characters_banter_upgraded_proShot_RegexPattern(CharacterId character) {
    return R"(^meta\.characters\.banter\.upgraded\.proShot\.)" + LowerName(character) + R"(\.\d+)";
}

std::string meta_characters_banter_upgraded_standard_RegexPattern(CharacterId character) {
    return R"(^meta\.characters\.banter\.upgraded\.standard\.)" + LowerName(character) + R"(\.\d+)";
}

// These lines are shared by all characters, so the pattern is constant.
std::string screens_characterUpgraded_coach_text_standard_RegexPattern() {
    return R"(^screens\.characterUpgraded\.coach\.text\.standard\.\d+)";
}

} // namespace Quandrel::Games::Vtx::T
