#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/MatchResults/MatchResultsModel.h"

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class WinStreakMeter;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::MatchResults {

/// Shows the streak of wins grow, break, or be saved by a shield.
class WinStreakPanel final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<WinStreakPanel> Create(const CreateArgs& args, const WinStreakModel& model);

    IPromise<> AnimateIn();

private:
    void Build(const Ref<QdMaterial>& material);
    void BuildStreakSaved();
    Ref<Label> CreateBonusLabel(const Ref<QdMaterial>& material, int bonusPct);

    IPromise<> AnimateWin();
    IPromise<> AnimateLoss();
    IPromise<> AnimateStreakSaved();
    /// Pulses the panel while the meter counts, with a tick at each step.
    IPromise<> Count(int from, int to, int steps);
    IPromise<> SlideInStreakSaved();
    IPromise<> PopShield();

    Ref<QdAudioClip> aclChallengeCompleteOut;
    Ref<QdAudioClip> aclMeterFill;
    Ref<QdAudioClip> aclVs;
    Ref<Label> bonus1; ///< Before the match.
    Ref<Label> bonus2; ///< Raised by it.
    Ref<Image> iconShield;
    Ref<Label> lblStreakSaved1;
    Ref<Label> lblStreakSaved2;
    Ref<WinStreakMeter> meter;
    WinStreakModel model;
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
