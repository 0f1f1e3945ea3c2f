#pragma once

#include "Core/UpdatedField.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Trays/TokenDoublerPanelStateMachine.h"
#include "Presentation/Models/TokenDoublerModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class CountdownSmall;
class Flocker;
class ITokenDoublerPanelSprites;
struct FlockFlight;

/// A tab at the screen's left edge with the player's token doublers, the time left on their pass, or the offer of either.
class TokenDoublerPanel final : public VtxControl, private ITokenDoublerPanelView {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const ITokenDoublerPanelSprites* Sprites = nullptr;
    };

    static Ref<TokenDoublerPanel> Create(const CreateArgs& args, const TokenDoublerModel& model);

    /// From now on the offer says that it is free.
    void AdAvailable();
    Engine::Vector2 GetTokenIconPosInSpaceOf(const Engine::Transform& target) const;
    Engine::Vector3 GetCountdownIconWorldPos() const;

    // After a match
    IPromise<> UseDoublers(float time, int newDoublerCount);
    void RewardComplete();

    // Receiving doublers, in the order of the calls
    void TopupCount(int newCount);
    void Pulse(float delay);
    void UpdateValue(int newValue);
    /// Flies a flock into the icon, and counts up with a haptic tick at each landing. The flight's target is filled in.
    IPromise<> Receive(Ref<Flocker> flocker, FlockFlight flight, UpdatedField<int> count);
    void StopPulsing();
    void TopupCountComplete();

    // Receiving pass time, likewise
    void TopupCountdown();
    IPromise<> AnimatePassUpdate(TimeSpan duration);

private:
    void Build(const CreateArgs& args);
    void BuildLabels();
    void BuildTopupOptions(const CreateArgs& args);
    void BuildCountdown(const CreateArgs& args);
    void ShowAddedTime(TimeSpan duration);
    void SetPassDuration(TimeSpan duration);
    void HaltCountdownAnimation();

    IPromise<> AnimateIn_Countdown() override;
    IPromise<> AnimateOut_Count() override;
    IPromise<> AnimateOut_Countdown(bool showExpired) override;
    IPromise<> AnimateUsedDoublers(float time, int newCount) override;
    void HideCount() override;
    void HideTopup() override;
    void ShowCount() override;
    void ShowCountdown() override;
    void ShowTopupOptions() override;
    void StopCountdown() override;
    void UpdateCountdown() override;

    TokenDoublerModel model;
    Ref<TokenDoublerPanelStateMachine> stateMachine;

    Ref<QdAudioClip> aclButtonTap;
    Ref<QdAudioClip> aclWhoosh;
    Ref<CountdownSmall> countdown;
    Ref<Label> countLabel;
    Ref<Control> hasAds;
    Ref<Image> icon;
    Ref<Control> noAds;
    Ref<Label> passUpdateLabel;
    Ref<Control> topupOptions;
};

/// What the popups that sell doublers animate into.
using ITokenDoublerTopUpReceiver = TokenDoublerPanel;

} // namespace Quandrel::Games::Vtx
