#pragma once

#include "Application/Support/RecordingAnalytics.h"
#include "Domain.Static/Generated/Tables.h"
#include "Game/CharacterFactory.h"
#include "Game/MatchBuilder.h"
#include "Game/Support/QuietViews.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// How the scripted player times its taps.
enum class Skill {
    Perfect, ///< In the first frame of the perfect window.
    Sloppy,  ///< Up to 0.15 s either side of the ball's apex, and anywhere on the falling toss.
    Absent,  ///< Never.
};

/// A player of the roster's character with this index, at a power level.
inline Player RosterPlayer(int number, std::size_t characterIndex, int powerLevel, decltype(Player::Kind) kind) {
    const Character character = CharacterFactory::Create(powerLevel, CharacterData::All()[characterIndex]);
    return {.Name = character.Name,
            .Number = number,
            .Character = character,
            .ExhaustionThreshold = character.ExhaustionThreshold(MatchConfig().ExhaustionThreshold),
            .Kind = kind};
}

/// Match number `index` of a series in which the human takes every character at every power level, against all opponents.
inline MatchSetup SeriesMatch(int index, BotType botType) {
    const std::size_t roster = CharacterData::All().size();
    const int powerLevel = 1 + index % Consts::NumPowerLevels;
    const float rating = static_cast<float>(index % 11) / 10;
    return {
        .Player1 = RosterPlayer(1, index % roster, powerLevel, HumanPlayer{.ServeRating = rating}),
        .Player2 = RosterPlayer(2, index / roster % roster, powerLevel, BotPlayer{.Rating = rating}),
        .ServerNum = 1 + index / 3 % 2,
        .FirstTo = botType == BotType::Pro ? 9 : 7,
        .BotType = botType,
    };
}

class RecordingAchievementReporter final : public IAchievementReporter {
public:
    std::vector<std::string> Completed;

    void ReportComplete(const Achievement& achievement) override { Completed.push_back(achievement.Id); }
    void ReportSeasonUnlocked(int) override {}
    void UpdateAll() override {}
};

/// A seeded match without a screen, at 60 frames a second, in which a script taps for player 1.
class HeadlessMatch {
public:
    static constexpr int FramesPerSecond = 60;

    const Ref<QuietMatchView> View = Make<QuietMatchView>();
    const Ref<RecordingAchievementReporter> Achievements = Make<RecordingAchievementReporter>();
    const Ref<RecordingAnalytics> Analytics = Make<RecordingAnalytics>();
    std::optional<MatchSummary> Summary;
    int Frames = 0;

    HeadlessMatch(const MatchSetup& setup, Skill skill, std::uint64_t seed) : skill(skill) {
        QdRandom::Seed(seed);
        const MatchBuilder builder(Analytics, Achievements, Make<NullScopedLocalNameValueStoreFactory>());
        controller = builder.Build(View, setup, {.Match = View, .Player1 = buttons, .Player2 = Make<QuietPlayerView<>>()});
        controller->MatchComplete().Add(View, [this](const MatchSummary& summary) { Summary = summary; });
        controller->Start().SurfaceErrors();
    }

    ~HeadlessMatch() { View->Dispose(); }

    /// Plays until the match is over or the time is up.
    HeadlessMatch& Play(int seconds = 30 * 60) {
        while (!Summary && Frames < seconds * FramesPerSecond) {
            Frame();
        }
        return *this;
    }

private:
    void Frame() {
        ++Frames;
        for (; steps * FramesPerSecond < Frames * 100; ++steps) {
            controller->FixedUpdate(Consts::SimDt);
        }
        if (buttons->CanHit && IsTimeToTap()) {
            buttons->Tap(ChooseMode(), View->BallPos);
            slip.reset();
        }
        MainThread::RunPending();
        View->Frame();
        controller->LateUpdate(1.0f / FramesPerSecond);
    }

    bool IsTimeToTap() {
        if (skill != Skill::Sloppy) {
            return skill == Skill::Perfect && controller->P1Controller().CurrentTiming() == ShotTiming::Perfect;
        }

        if (!slip || slipShot != View->ShotsShown) {
            slip = QdRandom::Range(-1.0f, 1.0f);
            slipShot = View->ShotsShown;
        }
        const bool isServe = controller->P1Controller().IsServing();
        return isServe ? buttons->TossHeight <= 0.5f - *slip / 2 : View->BallStep >= View->BallApexStep + RoundToInt(*slip * 15);
    }

    ShotMode ChooseMode() const {
        const PlayerController& player = controller->P1Controller();
        const ReturnShotGuidance& guidance = player.IncomingGuidance();
        if (player.IsBoostAvailable() && (player.IsServing() || guidance.IsBoostPossible)) {
            return ShotMode::Boost;
        }
        if (guidance.Mode != ShotMode::None) {
            return guidance.Mode;
        }
        return QdRandom::Bool(0.7) ? ShotMode::Attack : ShotMode::Backspin;
    }

    const Ref<QuietHumanView> buttons = Make<QuietHumanView>();
    Ref<MatchController> controller;
    Skill skill;
    std::optional<float> slip; ///< How far off the coming tap is, from -1 to 1.
    int slipShot = 0;
    int steps = 0;
};

/// The results of a series of matches.
struct SeriesResult {
    int Matches = 0;
    int Unfinished = 0;
    int WithNonFinitePositions = 0;
    int Wins = 0;
    int Points = 0;
    int Shots = 0;
    double GameSeconds = 0;
    std::set<ShotType::Value> ShotTypes;

    void Add(const HeadlessMatch& match) {
        ++Matches;
        WithNonFinitePositions += match.View->SawNonFinitePosition;
        GameSeconds += static_cast<double>(match.Frames) / HeadlessMatch::FramesPerSecond;
        ShotTypes.insert(match.View->ShotTypes.begin(), match.View->ShotTypes.end());
        if (!match.Summary) {
            ++Unfinished;
            return;
        }

        const MatchStats& stats = match.Summary->Stats;
        Wins += stats.WinnerPlayerNum() == 1;
        Points += stats.TotalPoints();
        Shots += stats.TotalShots();
    }

    void Play(int index, BotType botType, Skill skill) {
        Add(HeadlessMatch(SeriesMatch(index, botType), skill, index).Play());
        Object::Drain();
    }
};

} // namespace Quandrel::Games::Vtx::Game
