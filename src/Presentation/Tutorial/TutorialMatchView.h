#pragma once

#include "Presentation/Controls/Messages/ReminderPanel.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Tutorial/Script/ITutorialView.h"
#include "Presentation/Tutorial/TutorialModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games {
class IGuiAudioListener;
class Image;
class IPropContainer;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class BallFlight;
class InfoPanel;
class MatchView;
class TutorialCoach;
class TutorialMatchPresenter;

/// A whole match view, with the coach's speeches, diagrams, reminders and arrows laid over it.
class TutorialMatchView final : public ViewOf<TutorialModel, TutorialMatchPresenter>, public ITutorialView {
public:
    TutorialMatchView(Ref<IPropContainer> propContainer, Ref<IGuiAudioListener> guiAudioListener);

    /// Over as many frames as the match takes, and one.
    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;

    const Ref<MatchView>& Match() const { return matchView; }

    // The views inside take touches by themselves, so these shut out the whole tree.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    void DisableTouchInput() override { Control::DisableTouchInput(); }
    void EnableTouchInput() override { Control::EnableTouchInput(); }
    // NOLINTEND(bugprone-parent-virtual-call)

    void Welcome() override;
    Task<> CoachSays_StageIntro(int stage, Action onStartTossing) override;
    Task<> CoachSays_Stage3_Guidance() override;
    Task<> CoachSays_StageOutro(int stage) override;
    void DontHoldUmpireMessage() override { holdUmpireMessage = false; }

    void CoachReminder_Stage(int stage) override;
    void AnimateInArrow_Attack() override { AnimateInArrow(arrowAttack, 1); }
    void AnimateInArrow_Backspin() override { AnimateInArrow(arrowDefend, -1); }
    void Player1HitBall() override;

    void BallFlight_Lengthen(std::size_t length) override;
    Task<> BallFlight_Show(std::vector<QdVector3> positions) override;
    void BallFlight_Hide() override;

    void EnableHumanInput() override;
    void DisableHumanInput() override;
    void HideButtons() override;

private:
    Task<> BuildMatch();
    void BuildArrows();
    void BuildSignInPrompt();

    IPromise<> CoachSays_Intro();
    IPromise<> MakeIntroBubbleAhead();
    IPromise<> ShapeSpeechesAhead();
    IPromise<> NextReadingFrame();
    IPromise<> MakeSpeechBubbleAhead(std::string t9nId);
    std::vector<Label::CreateArgs> LabelsOf(int stage, std::string_view line) const;
    InfoPanel::CreateArgs ReminderArgs(const std::string& textId) const;
    IPromise<> CoachSays_Outro(std::string t9nId, Ref<Image> diagram);
    Ref<Image> CreateDiagram(const Sprite& sprite);
    Ref<Image> CreateButtonGlowDiagram();
    IPromise<> WaitForCoach();
    void ReleaseUmpireMessage();

    void TapThroughSpeech();
    IPromise<> PromptToSignIn();
    /// `side` is 1 for the arrow to the right of its button, and -1 for its mirror image.
    IPromise<> AnimateInArrow(Ref<Image> arrow, float side);
    void CoachReminder_AnimateOut();

    Ref<IPropContainer> propContainer;
    Ref<IGuiAudioListener> guiAudioListener;
    Ref<QdMaterial> commonMat;
    Ref<MatchView> matchView;
    Ref<TutorialCoach> coach;
    Ref<BallFlight> ballFlight;
    Ref<Image> arrowAttack;
    Ref<Image> arrowDefend;
    Ref<Control> signInPrompt; ///< Only where signing in is offered.
    const Ref<ReminderPanel> coachReminder = Make<ReminderPanel>();
    Held<std::optional<Promise<>>> umpireMessagingHold{this};
    bool holdUmpireMessage = true;
};

} // namespace Quandrel::Games::Vtx
