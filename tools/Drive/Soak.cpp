#include "Drive/Soak.h"

#include "Drive/Champion.h"
#include "Drive/Command.h"
#include "Drive/ControlTree.h"
#include "Engine/Scene/Scene.h"
#include "Presentation/Frame/Screen.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Quandrel.Core/Lifetime/PostponedFrees.h"
#include "Quandrel.Core/Text/Regex.h"

#include <array>
#include <string_view>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Names = std::vector<std::string_view>;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

// In seconds. An entry that is repeated, such as 5 or a day, is there to be drawn more often.
constexpr std::array Absences{5, 5, Minute, 20 * Minute, 3 * Hour, 9 * Hour, Day, Day, 3 * Day, 8 * Day, 32 * Day};
constexpr std::array Locales{"", "", "", "en-US", "de-DE", "es-ES", "fr-FR", "it-IT", "ja-JP", "ko-KR", "pt-BR", "tr-TR"};
constexpr std::array Leagues{"live", "live", "prize", "secondPrize", "thirdPrize", "noPrize"};

/// The share of a storm's touches that land before the screens have settled.
constexpr double StormyHaste = 0.25;

// A service that the driver answers for: its name in the `set standin.` command, the answer when
// all is well, and the faulty answers that a storm draws from.
struct StandIn {
    std::string_view Name;
    std::string_view Sound;
    Names Faults;
};

/// Only those are ever silent for which the game has a time limit.
const std::vector<StandIn>& StandIns() {
    static const Names refusal{"fail", "cancel"};
    static const Names silence{"fail", "cancel", "silent"};
    static const Names server{"fail", "cancel", "silent", "down", "refuse", "malformed", "oversized", "401", "404", "429"};
    static const std::vector<StandIn> all{
        {"service", "succeed", server},      {"functions", "succeed", server},     {"signIn", "succeed", refusal},
        {"auth", "succeed", refusal},        {"catalogue", "succeed", refusal},    {"store", "succeed", refusal},
        {"adStart", "succeed", silence},     {"adLoad", "succeed", silence},       {"ads", "succeed", refusal},
        {"consent", "succeed", refusal},     {"remoteConfig", "succeed", refusal}, {"analytics", "succeed", refusal},
        {"attribution", "succeed", refusal}, {"achievements", "succeed", silence}, {"notifications", "succeed", refusal},
        {"review", "succeed", refusal},      {"online", "true", {"false"}},        {"league", "live", {"unavailable"}},
    };
    return all;
}

/// No failing stand-in excuses an error that nobody expected.
bool IsDefect(const std::string& error) {
    // Used only in stormy weather. Case is ignored, and an error that matches is still let through
    // when its text says that something is set to fail.
    static const Regex unexpected("(?i)unhandled|error invoking|assert|null|std::(logic|out_of|bad_|invalid_)");
    return unexpected.IsMatch(error) && !error.contains("is set to fail");
}

/// Restoring an account that has no cloud copy is logged as an error, also when every service is sound.
bool IsPlayersDoing(const std::string& error) {
    return error.contains("Forcing the user to reauthenticate");
}

// Gives the centre of the first such button, or nothing when there is none or it cannot be tapped
// now.
std::optional<Engine::Vector2> PlayButton() {
    const std::vector<VisibleControl> buttons = VisibleControlsNamed("PlayButton");
    return !buttons.empty() && buttons.front().IsTappable() ? std::optional(buttons.front().Rect.Center()) : std::nullopt;
}

} // namespace

// The monkey's callback holds `this`, so the soak must stay where it is while the monkey lives,
// and the game must outlive both.
Soak::Soak(HeadlessGame& game, Weather weather)
    : game(game),
      weather(weather),
      monkey(game, [this](const std::string& touch) { Trace(touch); }, weather == Weather::Stormy ? StormyHaste : 0) {}

void Soak::Run(double seconds) {
    game.SeedEachScreen();
    // The time is looked at only between rounds, so the last one runs to its end. Blemishes do not
    // stop a run: they gather until here and are thrown together, while errors and lost progress
    // throw at once.
    for (const double end = game.SecondsActing() + seconds; game.SecondsActing() < end;) {
        PlayRound();
    }

    if (!blemishes.empty()) {
        throw DriveException("{}", fmt::join(blemishes, "; "));
    }
}

// Counts by the profile, not by taps: with 7 matches played and a count of 3, it goes on until the
// profile says 10. A tap that brings up no match within 20 s is simply followed by another try.
// `GoHome` must come before each tap, as it returns only with a button that can be tapped, and it
// also plays the match that has been opened.
void Soak::PlayMatches(int count) {
    const auto played = [this] { return game.StoredProfile()["Stats"]["P"].AsInt(); };

    GoHome();
    for (const int target = played() + count; played() < target; GoHome()) {
        game.Tap(PlayButton().value());
        game.RunUntil([this] { return game.TopScreen() == "MatchScreen"; }, 20);
    }
}

void Soak::PlayRound() {
    for (int steps = game.NextAction().Between(2, 8); steps > 0; --steps) {
        if (weather == Weather::Stormy) {
            UpsetStandIns();
        }
        TakeStep();
        CheckFindings();
    }

    // The order matters: services are sound again before the way home, the findings are taken
    // before the progress check because they may reset the count of matches, and objects are
    // counted last, at home, where the counts can be compared.
    CalmStandIns();
    GoHome();
    CheckFindings();
    CheckProgress();
    CheckLiveObjects();
}

void Soak::TakeStep() {
    // These three are drawn before the screen is looked at, so that the later draws of this step
    // stay the same whether or not there is a button or a match.
    Dice dice = game.NextAction();
    const bool wouldPlay = dice.Chance(0.4);
    const int secondsAfterPlay = dice.Between(0, 15);
    const bool wouldPlayMatch = dice.Chance(0.7);

    game.Settle();
    if (const auto button = PlayButton(); button && wouldPlay) {
        game.Tap(*button);
        game.ActFor(HeadlessGame::TapSeconds + secondsAfterPlay);
        game.Settle();
    }

    if (wouldPlayMatch && VisibleMatchView()) {
        PlayMatch();
    }
    monkey.Run(dice.Between(1, 45));

    // One draw follows another only when the earlier one fails, so a step ends with a pause in 20%
    // of cases, a restart in 0.8 × 0.04 = 3.2%, and a new league answer in about 3.1%.
    if (dice.Chance(0.2)) {
        Do(fmt::format("pause {}", dice.AnyOf(Absences)));
    } else if (dice.Chance(0.04)) {
        Do(fmt::format("restart {}", dice.AnyOf(Locales)));
    } else if (dice.Chance(0.04)) {
        SetStandIn("league", dice.AnyOf(Leagues));
    }
}

/// Until the match is left, but not for ever: a box may be covering the buttons.
void Soak::PlayMatch() {
    // The reference is kept so that the view can still be asked whether it is disposed after its
    // screen has closed.
    const Ref<MatchView> view = VisibleMatchView();
    Champion champion(game, view->Controller());
    // The condition does the playing: `ActUntil` calls it as frames pass. It asks about disposal
    // twice, as the champion must not look at a view that is gone, and its tap may be what ends
    // the match.
    const auto lookAndTap = [&] {
        if (!view->IsDisposed()) {
            champion.LookAndTap();
        }
        return view->IsDisposed();
    };
    game.ActUntil(lookAndTap, game.NextAction().Between(10, 2 * Minute));
}

void Soak::UpsetStandIns() {
    Dice dice = game.NextAction();
    for (const StandIn& standIn : StandIns()) {
        SetStandIn(standIn.Name, dice.Chance(0.3) ? dice.AnyOf(standIn.Faults) : standIn.Sound);
    }
}

void Soak::CalmStandIns() {
    for (const StandIn& standIn : StandIns()) {
        SetStandIn(standIn.Name, standIn.Sound);
    }
}

// Sends the command only when the answer differs from the last one sent, which keeps the trace
// short. A name met for the first time has no answer on record, so its first setting is sent.
void Soak::SetStandIn(std::string_view name, std::string_view answer) {
    std::string& current = standIns[std::string(name)];
    if (std::exchange(current, answer) != answer) {
        Do(fmt::format("set standin.{}={}", name, answer));
    }
}

void Soak::GoHome() {
    constexpr int Patience = 30 * Minute;

    // The limit is on all frames run, not on the driver's clock, which can stand still while
    // screens are on their way. Home is tested before the limit, so arriving on the last try still
    // counts. After a match the monkey also acts once before the next look.
    for (const double end = game.SecondsRun() + Patience;; monkey.Act()) {
        game.Settle();
        if (IsAtHome()) {
            return;
        }
        if (game.SecondsRun() >= end) {
            throw DriveException("No way has led home in {} s; the top screen is '{}'.", Patience, game.TopScreen());
        }
        if (VisibleMatchView()) {
            PlayMatch();
        }
    }
}

bool Soak::IsAtHome() const {
    return game.TopScreen() == "HomeScreen" && !game.Resolve<ScreenManager>()->IsCovered() && PlayButton();
}

void Soak::CheckFindings() {
    for (const std::string& screen : game.Findings().TakeScreens()) {
        screens.insert(screen);

        // There the player may give up this profile for a new or a restored one.
        if (screen.starts_with("Account")) {
            // With zero as the earlier count, `CheckProgress` accepts whatever number the new
            // profile has.
            matchesPlayed = 0;
        }
    }

    const Json findings = game.Findings().TakeFlaws();
    for (const Json& error : findings["errors"].Items()) {
        // In calm weather an error ends the run unless the player caused it; in a storm only one
        // that looks like a defect does. The others are remembered as excused.
        if (weather == Weather::Calm ? !IsPlayersDoing(error.AsString()) : IsDefect(error.AsString())) {
            throw DriveException("Logged on '{}': {}", game.TopScreen(), error.AsString());
        }
        excusedErrors.insert(error.AsString());
    }

    for (const char* list : {"missing", "overflows"}) {
        for (const Json& item : findings[list].Items()) {
            blemishes.insert(fmt::format("{} {}", list, item.AsString()));
        }
    }
}

// Compares what the game holds in memory with what its file holds, so that progress not yet
// written by the time the player is home shows up. Only the sections listed are compared.
void Soak::CheckProgress() {
    const Json live = game.StoredProfile();
    const Json saved = game.SavedProfile();

    for (const char* section : {"Wallet", "Inventory", "Stats", "Season", "Challenges", "PurchaseHistory", "Offers", "SkinEvent",
                                "WelcomeParty", "WinStreakEvent", "CustomName"}) {
        if (saved[section] != live[section]) {
            throw DriveException("{} is {}, but was saved as {}.", section, live[section].Dump(), saved[section].Dump());
        }
    }

    // The new count replaces the old one before the test: after 12 matches, 12 or 13 pass and 11
    // throws.
    const int before = std::exchange(matchesPlayed, live["Stats"]["P"].AsInt());
    if (matchesPlayed < before) {
        throw DriveException("Of {} matches played, {} are left.", before, matchesPlayed);
    }
}

void Soak::CheckLiveObjects() {
    // What the home screen shows varies, and caches fill.
    constexpr std::int64_t Allowance = 1500;
    // Each frame frees a share of what closed screens held, so a teardown stays to be freed for some frames, not for this long.
    constexpr double FreeingPatience = 10;

    if (const double seconds = game.TakeLongestFreeing(); seconds > FreeingPatience) {
        throw DriveException("Torn-down objects have stayed to be freed for {:.1f} s on end.", seconds);
    }
    // The frames at home would let go of the rest and free it a share at a time. Running frames until it is gone would move
    // the game on by as many as that takes, which changes with every build's objects, so what is left goes here at once.
    Engine::Scene::Current().FinishDestruction();
    // Both calls must come before the count, or objects that are only waiting to be freed would be
    // taken for growth.
    FreePostponed();
    const std::int64_t live = Object::LiveCount();
    // The first visit sets the mark for the whole run. From 20000 objects up to 21500 pass, and as
    // the mark does not move, slow growth adds up over the rounds until it is noticed.
    firstLiveObjects = firstLiveObjects.value_or(live);
    if (live > *firstLiveObjects + Allowance) {
        throw DriveException("The live objects at home have grown from {} to {}.", *firstLiveObjects, live);
    }
}

void Soak::Trace(const std::string& event) const {
    // Goes to the error stream, which keeps it apart from the answers that the driver prints to
    // standard output.
    fmt::print(stderr, "{:.2f} s, {}: {}\n", game.SecondsRun(), game.TopScreen(), event);
}

// Traced before it runs, so that the trace's last line names the command that failed. A failed
// answer becomes an exception, as no caller here looks at answers.
void Soak::Do(const std::string& command) {
    Trace(command);
    if (const Json answer = RunCommand(game, command); !answer["ok"].AsBool()) {
        throw DriveException("{}", answer["error"].AsString());
    }
}

} // namespace Quandrel::Games::Vtx::Drive
