#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Skin.h"
#include "Game/Character.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Game/Hud/BoostMeter.h"
#include "Presentation/Game/Hud/HealthMeter.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Held.h"

#include <string>

namespace Quandrel::Games {
class Image3Patch;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class IconPanel;

/// The band across the top of a match: each player's portrait, name and meters, with the score between them.
class Scorer final : public VtxControl {
public:
    /// What one side shows.
    struct PlayerModel {
        std::string Name;
        CharacterId Character{};
        SkinId Skin{};
        Game::Character ShotCapabilities;
        int HealthyShotsRemaining = 0;
        int Score = 0;

        /// Of the portrait's bottom edge, from the scorer's top.
        static Engine::Vector2 GetCharacterOffset(CharacterId character, SkinId skin);

        bool operator==(const PlayerModel&) const = default;
    };

    struct CreateArgs {
        ControlArgs Control;
        int FirstTo = 0;
        Game::HealthThresholds HealthThresholds;
        PlayerModel Player1;
        PlayerModel Player2;
    };

    /// Nothing shows until `AnimateIn`.
    static Ref<Scorer> Create(const CreateArgs& args);

    /// Readies a part of the entrance, a side's parts or the capsule's, sparkle's and backboard's: places them where the
    /// entrance takes them from and makes their slides, fades and swells, which wait, as the hidden parts do, until
    /// `AnimateIn` shows them. Called in quiet frames ahead, so that the entrance's frame only lets them go; says whether
    /// a part is left, which `AnimateIn` readies itself.
    bool ReadyNextEntrancePart();

    /// Completes when the scores have faded in; the icons and the subtitle follow.
    Task<> AnimateIn();

    // Complete at once, or after the subtitle has changed to match point.
    Task<> UpdateScoreP1(int score, bool matchPoint) { return UpdateScore(p1, score, matchPoint); }
    Task<> UpdateScoreP2(int score, bool matchPoint) { return UpdateScore(p2, score, matchPoint); }

    void UpdateServer(int server);
    void EnterBoostMode();

    const Ref<BoostMeter>& BoostMeterOf(int playerNum) const { return (playerNum == 1 ? p1 : p2).Boost; }
    const Ref<HealthMeter>& HealthMeterOf(int playerNum) const { return (playerNum == 1 ? p1 : p2).Health; }

private:
    static constexpr float ScoreMinFontSize = 28;

    struct PlayerArea {
        ScorerSide Side;
        Ref<Image> Crawler;
        Ref<BoostMeter> Boost;
        Ref<Image> NamePanel;
        Ref<HealthMeter> Health;
        Ref<Image> Portrait;
        Ref<IconPanel> Icons;
        Ref<Label> Score;

        void SetEnabled(bool enabled) const;
        void ReadyEntrance() const;
    };

    void Build(const CreateArgs& args);
    void BuildBackboard();
    PlayerArea BuildPlayerArea(ScorerSide side, const PlayerModel& player, const Game::HealthThresholds& thresholds);
    void BuildCapsule(const CreateArgs& args);
    void SetPartsEnabled(bool enabled);

    void PlayOnce(const Ref<QdAudioEmitter2D>& emitter, float delay);
    void ReadyCentreEntrance();
    IPromise<> AnimateSparkle();
    IPromise<> AnimateInCapsule();
    IPromise<> FinishIntro();
    void ConsolidateMaterials();

    Task<> UpdateScore(const PlayerArea& area, int score, bool matchPoint);
    Task<> ShowMatchPoint();
    void HideMatchPoint();
    /// From the target's subtitle at 0 to the match point's at 1.
    void BlendSubtitles(float matchPoint) const;
    void SwapToBoostCapsule();

    // Images that share a material fade together, so the intro works with copies of the common one.
    Ref<QdMaterial> commonMaterial;
    Ref<QdMaterial> capsuleMaterial;
    Ref<QdMaterial> sparkleMaterial;

    int entrancePartsReadied = 0;
    Held<IPromise<>> scoresIn{this}; ///< Of the readied entrance: the scores have faded in.

    Ref<QdAudioEmitter2D> sfxClash;
    Ref<QdAudioEmitter2D> sfxPanelSweep;

    PlayerArea p1;
    PlayerArea p2;
    Ref<Image> imgBackboard;
    Ref<Image3Patch> imgScoreCapsule;
    Ref<Image3Patch> imgScoreCapsuleBoost;
    Ref<Label> lblHyphen;
    Ref<Label> lblFirstTo;
    Ref<Label> lblMatchPoint;
    Ref<Image> imgServeIndicator;
    Ref<Image> imgSparkle;
};

} // namespace Quandrel::Games::Vtx
