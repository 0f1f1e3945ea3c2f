/*
 * Holds the palette as compile-time constants and declares the functions that pick a colour for an
 * id, a number or a screen name. Some constants are defined from others, so a change to one can
 * show under several names, and a constant must stand below the one it is built from. The
 * functions return plain colours or a ColorPair, whose two halves mean different things to
 * different callers.
 */
#pragma once

#include "Core/Ids.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColors.h"

#include <string_view>

namespace Quandrel::Games::Vtx {

// Declared without their values, which is enough to pass them by value and spares users of the
// palette the model headers. A scoped enum declared like this has int beneath it, so the full
// definitions must not choose another type.
enum class CharacterRarity;
enum class CharacterType;
enum class LeagueGroup;
enum class PowerPackType;
enum class SkinEventId;
enum class SpecialPackType;
enum class StarLeaguePrizeTier;

namespace Game {
// Declared inside Game because that is where the real one lives; outside it, this would be a
// different type.
enum class ShotMode;
} // namespace Game

/// The ends of a gradient, the rings of a hoop or the fills of a pattern.
struct ColorPair {
    // For an arena this is the backdrop's fill, and Second is the wipe.
    Engine::Color First;
    Engine::Color Second;
};

/// The game's palette, and the colours that go with its ids.
namespace VtxColors {

inline constexpr Engine::Color Black{0, 0, 0};
// Channels run from 0 to 1, with three decimals standing in for steps of 255: 0.667 is 170 of 255.
inline constexpr Engine::Color BlueWhite{0.667f, 0.784f, 0.867f};
inline constexpr Engine::Color BrightGold{0.933f, 0.827f, 0.455f};
inline constexpr Engine::Color RadicalRed{1, 0.18f, 0.353f};
// The fourth number is the opacity, and the suffix gives it in per cent: _20 is 0.2.
inline constexpr Engine::Color StrokeBlack_20{0, 0, 0, 0.2f};
inline constexpr Engine::Color StrokeBlack_40{0, 0, 0, 0.4f};
inline constexpr Engine::Color StrokeBlack_50{0, 0, 0, 0.5f};
inline constexpr Engine::Color StrokeBlack_80{0, 0, 0, 0.8f};
inline constexpr Engine::Color StrokeBlack{0, 0, 0};
inline constexpr Engine::Color StrokeDkGrey{0.188f, 0.188f, 0.188f};
inline constexpr Engine::Color StrokeDkRed{0.451f, 0.075f, 0.157f};
// Also the answer of GetStroke_League for any group other than Pros and Golden.
inline constexpr Engine::Color Stroke_League_Junior{0.396f, 0.039f, 0.475f};
inline constexpr Engine::Color Stroke_League_Golden{0.671f, 0.298f, 0.051f};
inline constexpr Engine::Color Stroke_League_Pro{0.051f, 0.298f, 0.627f};
inline constexpr Engine::Color StrokeWhite{1, 1, 1};
inline constexpr Engine::Color TextBlack{0, 0, 0};
// TextBlack at a lower opacity, with the same kind of suffix as the strokes.
inline constexpr Engine::Color TextBlack_50{0, 0, 0, 0.5f};
inline constexpr Engine::Color TextBlack_60{0, 0, 0, 0.6f};
inline constexpr Engine::Color TextBlack_70{0, 0, 0, 0.7f};
// Prize tiers take their first three colours from TextGold, TextSilver and this one. Gold and
// silver also colour power packs, so a change to either shows in both places.
inline constexpr Engine::Color TextBronze{0.922f, 0.573f, 0.22f};
inline constexpr Engine::Color TextChallengeGrey{0.851f, 0.851f, 0.851f};
inline constexpr Engine::Color TextCoinYellow{0.945f, 0.824f, 0.435f};
inline constexpr Engine::Color TextCreditBlue{0.231f, 0.612f, 0.906f};
inline constexpr Engine::Color TextDiamond{0.773f, 0.949f, 1};
inline constexpr Engine::Color TextDkGrey{0.412f, 0.412f, 0.412f};
inline constexpr Engine::Color TextGemGreen{0.725f, 0.902f, 0.231f};
inline constexpr Engine::Color TextGold{0.788f, 0.69f, 0.408f};
inline constexpr Engine::Color TextGreen{0.357f, 0.592f, 0.027f};
inline constexpr Engine::Color TextMatteBlue{0.208f, 0.518f, 0.749f};
inline constexpr Engine::Color TextMetalGrey{0.804f, 0.804f, 0.804f};
inline constexpr Engine::Color TextOrange{1, 0.533f, 0};
inline constexpr Engine::Color TextPowerBlue{0.424f, 0.973f, 0.969f};
inline constexpr Engine::Color TextPurple{0.51f, 0.145f, 0.584f};
inline constexpr Engine::Color TextSettingsLabel{0.702f, 0.702f, 0.702f};
inline constexpr Engine::Color TextSilver{0.788f, 0.8f, 0.812f};
inline constexpr Engine::Color TextTokenBlue{0.467f, 0.718f, 0.906f};
inline constexpr Engine::Color TextTutorialBlue{0.075f, 0.231f, 0.376f};
inline constexpr Engine::Color TextWhite{1, 1, 1};
inline constexpr Engine::Color TextYellow{1, 0.784f, 0};
inline constexpr Engine::Color CadmiumOrange{0.965f, 0.545f, 0.196f};
inline constexpr Engine::Color PhilippineGray{0.553f, 0.553f, 0.553f};
inline constexpr Engine::Color Grey{0.796f, 0.788f, 0.776f};
// A fixed colour for the backspin mode. It has no part in BackspinAttenuated, which computes its
// own from the spin.
inline constexpr Engine::Color Backspin{0.153f, 0.349f, 0.706f};
// Taken from the shared QdColors, so a change there shows here too.
inline constexpr Engine::Color Ball = QdColors::LavenderBlush;
inline constexpr Engine::Color BallPerfect = QdColors::MediumSpringGreen;
inline constexpr Engine::Color Boosted{0.416f, 0.773f, 0.055f};
inline constexpr Engine::Color Lob = QdColors::Gold;
inline constexpr Engine::Color Mishit = QdColors::Crimson;
inline constexpr Engine::Color Smash = QdColors::Black;
// Attacking and, through it, BallTrail_AttackingStart copy this colour, so editing it recolours
// attacks and the start of their trail as well.
inline constexpr Engine::Color Topspin{0.91f, 0.6f, 0};
// Converted while compiling, so FromHex has to stay constexpr.
inline constexpr Engine::Color TrailLob = QdColor::FromHex("B4B4B4");
inline constexpr Engine::Color Attacking = Topspin;
inline constexpr Engine::Color BallTrail_AttackingStart = Attacking;
inline constexpr Engine::Color BallTrail_AttackingEnd{1, 1, 1};
inline constexpr Engine::Color BallTrail_BackspinStart{0.078f, 0.525f, 0.937f};
inline constexpr Engine::Color BallTrail_BackspinEnd{1, 1, 1};
// Start and end are equal, so the neutral trail keeps one colour, while the attacking and backspin
// trails end in white.
inline constexpr Engine::Color BallTrail_NeutralStart{0.71f, 0.71f, 0.71f};
inline constexpr Engine::Color BallTrail_NeutralEnd{0.71f, 0.71f, 0.71f};
inline constexpr Engine::Color BallContactMarker_Error{0.871f, 0, 0};
// Follows the neutral trail, so that the two stay matched.
inline constexpr Engine::Color BallContactMarker_Neutral = BallTrail_NeutralStart;
inline constexpr Engine::Color HealthMeter_Critical{0.733f, 0.192f, 0.137f};
inline constexpr Engine::Color HealthMeter_Low{1, 0.635f, 0};
inline constexpr Engine::Color HealthMeter_Normal{0.71f, 0.373f, 0.784f};
// The warning level looks the same as the normal one; on this meter the colour first changes at
// HealthMeter_Low. Give it numbers of its own to set it apart.
inline constexpr Engine::Color HealthMeter_Warning = HealthMeter_Normal;
inline constexpr Engine::Color MatchCommentary_Sentiment_Neutral{0.376f, 0.376f, 0.376f};
inline constexpr Engine::Color MatchCommentary_Sentiment_Negative{0.808f, 0.027f, 0.027f};
inline constexpr Engine::Color MatchCommentary_Sentiment_Positive{0.004f, 0.557f, 0.008f};
inline constexpr Engine::Color ShotQuality_Backspin_Actual{0.035f, 0.506f, 1};
// The three boost colours have equal numbers but are written out separately, so a new boost colour
// has to be entered three times.
inline constexpr Engine::Color ShotQuality_Backspin_Boost{0.722f, 1, 0.125f};
inline constexpr Engine::Color ShotQuality_Power_Actual{1, 0.173f, 0.369f};
inline constexpr Engine::Color ShotQuality_Power_Boost{0.722f, 1, 0.125f};
inline constexpr Engine::Color ShotQuality_Topspin_Actual{1, 0.6f, 0.004f};
inline constexpr Engine::Color ShotQuality_Topspin_Boost{0.722f, 1, 0.125f};
inline constexpr Engine::Color TextFormat_Attack{1, 0.698f, 0.008f};
inline constexpr Engine::Color TextFormat_Backspin{0.153f, 0.435f, 0.706f};
// Equal to TextYellow but not tied to it: changing one leaves the other as it was.
inline constexpr Engine::Color TextFormat_Highlight{1, 0.784f, 0};
inline constexpr Engine::Color TextFormat_Perfect{0.208f, 0.776f, 0};
// Tied to TextPowerBlue, unlike the highlight above, and so follows any change to it.
inline constexpr Engine::Color TextFormat_Power = TextPowerBlue;

ColorPair CharacterGradients(CharacterId character);
Engine::Color CharacterHexagonFill(CharacterId character);
// Players count from 1.
Engine::Color CharacterStroke(int playerNum);
ColorPair CharacterRarityGradients(CharacterRarity rarity);
Engine::Color CharacterRarityHexagonFill(CharacterRarity rarity);
ColorPair CharacterTypeGradients(CharacterType type);
Engine::Color CharacterTypeHexagonFill(CharacterType type);

/// More saturated the stronger the spin, from 0 to 1.
Engine::Color BackspinAttenuated(float spin);
// Needs a spin from 0 to 1 as well; neither function clamps it.
Engine::Color TopspinAttenuated(float spin);
Engine::Color GetShotModeColor(Game::ShotMode mode);

Engine::Color Arena_BackdropFill(ArenaId arena);
// The second half of the same table row that Arena_BackdropFill reads, so one arena's two colours
// are edited together.
Engine::Color Arena_Wipe(ArenaId arena);

Engine::Color PowerPackText(PowerPackType type);
Engine::Color PrizeTierColor(StarLeaguePrizeTier tier);
Engine::Color GetForGlobalOffer(SpecialPackType type);
// Leagues count from 1, and the first ten have colours of their own. Any other number gets a
// shared fallback.
Engine::Color GetLeague(int leagueNum);
Engine::Color GetStroke_League(LeagueGroup group);

/// By the class name of the screen that the wipe leads to.
Engine::Color GetForScreenWipe(std::string_view screenType);

// Seasons count from 1 here and in GetBackgroundHoopColorFor_Season. Each has 15 pairs, and a
// number outside them is answered with an earlier season's colours, not an error.
ColorPair GetForSeasonAnnouncementHexagons(int seasonNum);
ColorPair GetBackgroundHoopColorFor_Season(int seasonNum);
// Events without a pair of their own get the hoops of season 1.
ColorPair GetBackgroundHoopColorFor_SkinEvent(SkinEventId event);

} // namespace VtxColors

} // namespace Quandrel::Games::Vtx
