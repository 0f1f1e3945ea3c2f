/*
 * Declares one function for each family of text ids, so that callers pass typed values and do not
 * assemble the strings themselves. The functions only build a string, which the caller then uses
 * to find the text. Those whose names end in RegexPattern return an expression that can match
 * several ids, so their result cannot stand in for an id.
 */
#pragma once

#include <string>

namespace Quandrel::Games::Vtx {

// Declaring the enums without their values keeps the headers that define them out of every file
// that includes this one. Each has int as its underlying type, and a definition that names another
// type would not compile alongside these lines.
enum class AvatarId;
enum class CharacterId;
enum class CharacterRarity;
enum class CharacterType;
enum class CurrencyType;
enum class LeagueGroup;
enum class PowerPackType;
enum class SkinEventId;
enum class SkinId;
enum class StatType;
enum class UnlockedLeague;
enum class UnlockedShot;

/// The text ids that are built from an id of the game.
namespace T {

// Function names follow the id, with underscores for dots, and the arguments fill the parts that
// vary.
std::string meta_avatars_names(AvatarId avatar);
std::string meta_challenges_titles_notification(const std::string& challengeId);
std::string meta_challenges_titles_plural(const std::string& challengeId);
std::string meta_challenges_titles_singular(const std::string& challengeId);
std::string meta_characters_bios(CharacterId character);
std::string meta_characters_names(CharacterId character);
std::string meta_characters_skins(SkinId skin, CharacterId character);
std::string meta_characters_types(CharacterType type);
std::string meta_currency(CurrencyType currency);
std::string meta_leagueGroups(LeagueGroup group);
// Gives the id of the group's name with "League" attached, a separate text from that of the group
// alone.
std::string meta_leagueGroups_League(LeagueGroup group);
std::string meta_powerPacks(PowerPackType pack);
std::string meta_rarity(CharacterRarity rarity);
std::string meta_stats(StatType stat);
std::string match_notifications_skinEvents(SkinEventId event);
// Pass true on Apple platforms; false selects the Google text.
std::string messages_pointOfSale_contactingStore_body(bool isApplePlatform);
std::string messages_updateRequired_body(bool isApplePlatform);
std::string screens_characterInspector_stats_descriptions(StatType stat);
std::string screens_characterUpgraded_coach_text_proShots(UnlockedShot shot);
std::string screens_leagueUnlocked_coach(UnlockedLeague league);
std::string screens_leagueUnlocked_title(UnlockedLeague league);
// Takes a plain string, so the compiler cannot catch a misspelled stat here.
std::string screens_profile_stats(const std::string& statName);
std::string screens_roadToGlory_section_body(LeagueGroup group);
std::string screens_roadToGlory_section_title(LeagueGroup group);
std::string screens_skinEvents_collected_subtitle(SkinEventId event);
std::string screens_skinEvents_collected_title(SkinEventId event);
std::string screens_skinEvents_inProgress_footer(SkinEventId event);
std::string screens_skinEvents_inProgress_subtitle(SkinEventId event);
std::string screens_skinEvents_inProgress_title(SkinEventId event);
std::string screens_skinEvents_locked(SkinEventId event);
std::string screens_skinEvents_readyToCollect_subtitle(SkinEventId event);
std::string screens_skinEvents_readyToCollect_title(SkinEventId event);

// Patterns for a random pick among the numbered variants of a line.
std::string meta_characters_banter_matchmaking_RegexPattern(CharacterId character);
// The number at the end of an id is left open in the pattern, so variants can be added without a
// change here.
std::string meta_characters_banter_unlocked_RegexPattern(CharacterId character);
std::string meta_characters_banter_upgradeAvailable_RegexPattern(CharacterId character);
std::string meta_characters_banter_upgraded_proShot_RegexPattern(CharacterId character);
std::string meta_characters_banter_upgraded_standard_RegexPattern(CharacterId character);
std::string screens_characterUpgraded_coach_text_standard_RegexPattern();

} // namespace T

} // namespace Quandrel::Games::Vtx
