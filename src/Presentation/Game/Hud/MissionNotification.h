#pragma once

#include "Presentation/Controls/Messages/NotificationStrip.h"
#include "Presentation/Game/Hud/IMissionNotifications.h"

namespace Quandrel::Games::Vtx {

/// A tag that slides in from the left edge with a mission's title and progress. Its kind decides how it leaves.
class MissionNotification : public NotificationStrip {
public:
    /// A disabled tag of a kind, hung from the top left of its parent.
    template <std::derived_from<MissionNotification> T>
    static Ref<T> Create(const Ref<Control>& parent, std::string name, const Ref<QdTexture>& texture) {
        auto tag = Control::Create<T>(ArgsFor(parent, std::move(name)));
        tag->MissionNotification::Build(texture);
        return tag;
    }

    Engine::Bounds Bounds() const override;

    /// Fulfilled when the tag has gone again or, for one that stays, when it has arrived.
    IPromise<> Show(const MissionNotificationUpdate& update, float delay);

    IPromise<> AnimateUp(float posY);

protected:
    explicit MissionNotification(const Look& look) : look(look) {}

    virtual IPromise<> OnShow(float delay) = 0;

    IPromise<> AnimateIn(float delay);
    IPromise<> AnimateOut_OffScreenLeft();
    IPromise<> AnimateOut_OffScreenRight(float delay);
    IPromise<> FadeOut();

    Ref<QdAudioEmitter2D> sfxComplete_In;
    Ref<QdAudioEmitter2D> sfxProgress_In;

private:
    static ControlArgs ArgsFor(const Ref<Control>& parent, std::string name);

    void Build(const Ref<QdTexture>& texture);
    void UpdateText(const MissionNotificationUpdate& update);
    IPromise<> SlideTo(float time, float x, TweenOptions options);
    void Park();

    Look look;
    bool animatingOutRight = false;

    Ref<QdAudioEmitter2D> sfxComplete_Out;
};

/// Flies off across the screen.
class MissionNotification_Completed final : public MissionNotification {
public:
    MissionNotification_Completed();

private:
    IPromise<> OnShow(float delay) override;
};

/// Fades where it stands.
class MissionNotification_InProgress final : public MissionNotification {
public:
    MissionNotification_InProgress();

private:
    IPromise<> OnShow(float delay) override;
};

/// Stays until the streak is complete or broken.
class MissionNotification_Streak final : public MissionNotification {
public:
    MissionNotification_Streak();

    IPromise<> AnimateOut_Complete() { return AnimateOut_OffScreenRight(0.6f); }
    IPromise<> AnimateOut_Reset() { return AnimateOut_OffScreenLeft(); }

private:
    IPromise<> OnShow(float delay) override;
};

} // namespace Quandrel::Games::Vtx
