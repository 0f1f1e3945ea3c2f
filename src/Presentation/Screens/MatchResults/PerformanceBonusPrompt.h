/*
 * Declares a control that is made through `Create`, brought in with `AnimateIn` and answered
 * through two events, one for each button. The parts are kept as fields because the animation
 * hides them and brings them back after they are built.
 */
#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class Button;
class UmpireMessageHalftone;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::MatchResults {

class Trophy;

/// Offers extra trophies for watching an advert.
class PerformanceBonusPrompt final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    // The way to make a prompt: it alone runs `Build`, without which the fields that `AnimateIn`
    // uses would be null.
    static Ref<PerformanceBonusPrompt> Create(const CreateArgs& args, int numBonusTrophies);

    IEvent<>& SkipRequested() { return skipRequested; }
    IEvent<>& WatchRequested() { return watchRequested; }

    // Resolved once the buttons can be seen; the idle motion goes on after that.
    IPromise<> AnimateIn(float delay);

private:
    void Build(const Ref<QdMaterial>& material, int numBonusTrophies);
    void BuildTitle();
    void BuildBody(int numBonusTrophies);
    void BuildButtons(const Ref<QdMaterial>& material, int numBonusTrophies);

    void Conceal();
    IPromise<> OpenBand();
    IPromise<> JiggleTrophyLid();

    Ref<QdAudioClip> aclPowerLevel;
    Ref<Button> butSkip;
    Ref<Button> butWatch;
    Ref<Image> imgGlow;
    Ref<UmpireMessageHalftone> imgHalfTone;
    Ref<Label> lblBody;
    Ref<Label> lblTitle1;
    Ref<Label> lblTitle2;
    Event<> skipRequested{this};
    Ref<Trophy> trophy;
    Event<> watchRequested{this};
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
