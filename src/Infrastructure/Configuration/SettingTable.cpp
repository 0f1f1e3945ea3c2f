/*
 * Builds the one table of settings and judges the values given for them. SettingTable joins the
 * hand-written rows of OwnSettings with a row for each remote-configuration default, whose kind,
 * unit and bounds RemoteSetting derives from the key and the type of its built-in value. Accepts
 * then tests a text against a row, and Expectation words the same rule for an error message, so
 * the two must change together.
 */
#include "Infrastructure/Configuration/SettingTable.h"

#include "Application/Config/RemoteConfigData.h"
#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Values/Overloaded.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

using enum SettingKind;

/// How a stand-in answers: see StandInOutcome.
SettingDefinition Outcome(std::string name, std::string help) {
    // The fields are filled by position, as in the rows of OwnSettings, so the order of
    // SettingDefinition's members matters.
    return {std::move(name), Choice, "succeed", std::move(help), "succeed|fail|cancel|silent"};
}

/// A server can also refuse, talk nonsense or answer with a status. For it, "fail" is 500, "down" is 503 and "cancel" hangs up.
SettingDefinition Server(std::string name, std::string help) {
    SettingDefinition definition = Outcome(std::move(name), std::move(help));
    definition.Choices += "|down|refuse|malformed|oversized|401|403|404|406|422|426|429|500|503|507";
    return definition;
}

std::vector<SettingDefinition> OwnSettings() {
    // The defaults come from RuntimeSettings itself, so the table and a RuntimeConfig made without
    // settings start from the same ones.
    const RuntimeSettings runtime;
    return {
        {"service.url", Url, runtime.ServiceUrl, "a real game service in place of the stand-in"},
        {"service.key", Text, runtime.ServiceKey, "its API key"},
        {"functions.url", Url, runtime.FunctionsUrl, "real cloud functions (backup, telemetry) in place of the stand-in"},
        {"functions.key", Text, runtime.FunctionsKey, "their API key"},
        {"storage.passwordSuffix", Text, runtime.PasswordSuffix, "the end of the profile file's password"},
        {"ads.consentUrl", Url, "https://consent.spinzy.invalid/", "the consent service, probed before the adverts start"},
        {"ads.privacyPolicyUrl", Page, "", "the page that the consent form and the settings link to (default: the game's own)"},
        {"support.url", Page, "", "the page behind the settings' support button (default: the game's own)"},
        {"attribution.key", Text, "spinzy_local_00000000", "the attribution service's API key"},
        {"attribution.secret", Text, std::string(32, '0'), "its secret"},

        {"standin.servicesDir", Text, "", "where the servers' stand-in keeps its state (default: DIR/services)"},
        Server("standin.service", "the game service"),
        Server("standin.functions", "the cloud functions"),
        {"standin.league", Choice, "live", "the weekly league: running, just ended with or without a prize, or unavailable",
         "live|prize|secondPrize|thirdPrize|noPrize|unavailable"},

        Outcome("standin.signIn", "signing in with an account"),
        {"standin.account", Text, "player", "the account that the sign-in dialogue picks"},
        Outcome("standin.auth", "the authentication service: guests, linking and tokens"),
        Outcome("standin.catalogue", "connecting to the store, which sets the prices"),
        Outcome("standin.store", "a purchase"),
        Outcome("standin.adStart", "starting the adverts"),
        Outcome("standin.adLoad", "loading an advert"),
        Outcome("standin.ads", "showing an advert"),
        Outcome("standin.consent", "the consent service and its form"),
        {"standin.consentRegion", Flag, "true", "whether the player lives where consent must be asked"},
        Outcome("standin.cloudSdk", "starting the cloud platform"),
        Outcome("standin.remoteConfig", "fetching the remote configuration"),
        Outcome("standin.analytics", "analytics"),
        Outcome("standin.attribution", "attribution"),
        Outcome("standin.achievements", "the games service"),
        Outcome("standin.notifications", "reminders and their permission"),
        Outcome("standin.review", "the store's review prompt"),
        Outcome("standin.haptics", "vibration"),
        {"standin.online", Flag, "true", "whether sign-in, store, adverts and remote configuration have a connection"},
        {"standin.apple", Flag, "false", "whether this counts as an Apple device, which adds a sign-in provider"},
        {"standin.locale", Text, "", "the device's language, such as fr-FR (default: the desktop's)"},
        Outcome("standin.system", "reading the device's language"),
    };
}

/// One unit of the remote values that each getter reads as a span, and none for the others.
struct SpanUnitOf {
    // Each member bears the name of a getter, because SpanUnit puts that name after
    // "SpanUnitOf::". A getter without a member here does not compile.
    static constexpr TimeSpan GetDays = TimeSpan::FromDays(1);
    static constexpr TimeSpan GetHours = TimeSpan::FromHours(1);
    static constexpr TimeSpan GetMinutes = TimeSpan::FromMinutes(1);
    [[maybe_unused]] static constexpr TimeSpan GetSeconds = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan GetMilliseconds = TimeSpan::FromMilliseconds(1);
    static constexpr TimeSpan GetBool{}, GetDateTime{}, GetFloat{}, GetInt{}, GetString{}, GetStringArray{};
};

TimeSpan SpanUnit(const std::string& key) {
// Turns each entry of VTX_REMOTE_KEYS into a pair of the key's text and its getter's unit; the
// default value is dropped.
#define VTX_UNIT(key, getter, defaultValue) {#key, SpanUnitOf::getter},
    static const std::map<std::string, TimeSpan> units = {VTX_REMOTE_KEYS(VTX_UNIT)};
#undef VTX_UNIT
    // A key that the list lacks throws std::out_of_range, which would stop the table from being
    // built.
    return units.at(key);
}

SettingDefinition RemoteSetting(const std::string& key, const RemoteConfigData::Value& builtIn) {
    // A text that reads as a date makes a Date setting, so the form of the built-in value decides
    // what may replace it: "2030-01-07T12:00:00Z" calls for another date.
    const auto kindOfText = [](const std::string& text) { return DateTime::TryParse(text) ? Date : Text; };
    const SettingKind kind = std::visit(
        Overloaded{[](bool) { return Flag; }, [](int) { return Integer; }, [](float) { return Number; }, kindOfText}, builtIn);
    const std::string text = std::visit([](const auto& value) { return fmt::to_string(value); }, builtIn);
    const bool isNumber = kind == Integer || kind == Number;
    return {.Name = std::string(RemoteSettingPrefix) + key,
            .Kind = kind,
            .Default = text,
            .Unit = SpanUnit(key),
            .Least = isNumber ? std::optional(LeastRemoteNumber) : std::nullopt,
            .Names = RemoteNamesOf(key)};
}

/// The most units of a span that the game's clock holds.
std::int64_t MostUnits(TimeSpan unit) {
    // The division rounds down, so the result still fits: if the clock held 10 ticks and a unit
    // were 3, three units would pass and four would not. The unit must not be zero; both callers
    // test for that first.
    return TimeSpan::MaxValue.Ticks() / unit.Ticks();
}

/// The end of "a number", such as " of at least 0" or " from 0 to 9".
std::string BoundsExpected(std::optional<double> least, std::optional<std::int64_t> most) {
    if (least && most) {
        return fmt::format(" from {} to {}", *least, *most);
    }
    return least ? fmt::format(" of at least {}", *least) : most ? fmt::format(" of at most {}", *most) : "";
}

std::string NamesExpected(const RemoteNames& names) {
    const std::string known = Join(", ", names.Names);
    return names.IsList ? fmt::format("names from {}, in any case, separated by |, or nothing", known)
                        : fmt::format("one of {}, in any case", known);
}

} // namespace

bool SettingDefinition::Accepts(std::string_view value) const {
    const auto isLeast = [this](double number) { return !Least || number >= *Least; };
    switch (Kind) {
    case Text: return !Names || Names->Takes(value);
    case Flag: return TryParseBool(value).has_value();
    case Integer: {
        const auto number = TryParseInt(value);
        // The order of the tests matters: the number is read only once it is known to be there,
        // and MostUnits is called only for a unit that is not zero. The limit holds for negative
        // spans too.
        return number && isLeast(*number) && (Unit == TimeSpan::Zero || std::abs(*number) <= MostUnits(Unit));
    }
    // The game reads it as a float.
    case Number: {
        // A text that does not parse becomes NAN, which isfinite refuses together with the
        // infinities.
        const float number = TrySafeParseToFloat(value).value_or(NAN);
        return std::isfinite(number) && isLeast(number);
    }
    case Date: return DateTime::TryParse(value).has_value();
    case Url: return Regex(R"(\Ahttps?://[^/\s]+\S*\z)").IsMatch(value);
    // An empty page passes first; anything else is held to the Url rule through a bare definition
    // of that kind.
    case Page: return value.empty() || SettingDefinition{.Kind = Url}.Accepts(value);
    // Whole words are compared, so neither "succ" nor "succeed|fail" passes for an outcome.
    case Choice: return std::ranges::count(Split(Choices, "|"), value) > 0;
    }
    // Each kind returns above. A new SettingKind needs a case here and in Expectation, as reaching
    // this line is undefined behaviour.
    std::unreachable();
}

// Completes the sentence in GameSettings::Set, as in "The setting 'standin.online' must be true or
// false."
std::string SettingDefinition::Expectation() const {
    switch (Kind) {
    case Text: return Names ? NamesExpected(*Names) : "a text";
    case Flag: return "true or false";
    case Integer:
        // Without a unit there is no upper bound to name, and MostUnits would divide by zero.
        return "a whole number" + BoundsExpected(Least, Unit == TimeSpan::Zero ? std::nullopt : std::optional(MostUnits(Unit)));
    case Number: return "a number" + BoundsExpected(Least, std::nullopt);
    case Date: return "a date such as 2030-01-07T12:00:00Z";
    case Url: return "an http or https address";
    case Page: return "an http or https address, or nothing for the game's own page";
    case Choice: return "one of " + ReplaceAll(Choices, "|", ", ");
    }
    std::unreachable();
}

std::span<const SettingDefinition> SettingTable() {
    // Made at the first call and not changed afterwards, so spans and references into it stay
    // valid until the program ends.
    static const std::vector<SettingDefinition> table = [] {
        auto rows = OwnSettings();
        for (const auto& [key, builtIn] : RemoteConfigData::DefaultValues()) {
            rows.push_back(RemoteSetting(key, builtIn));
        }
        return rows;
    }();
    return table;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
