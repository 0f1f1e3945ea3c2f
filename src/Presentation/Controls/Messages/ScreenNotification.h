#pragma once

#include "Presentation/Atlases/Interfaces/IScreenNotificationSprites.h"
#include "Presentation/Controls/Messages/NotificationStrip.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>

namespace Quandrel::Games::Vtx {

struct UserWatchedRewardAdChallengeSummary;

struct ScreenNotificationIcon {
    Engine::Vector2 Offset{};
    Games::Sprite Sprite;
    Engine::Vector2 Scale{1, 1};
};

/// How far a challenge has come.
struct ScreenNotificationUpdate {
    int Progress = 0;
    int Target = 0;
    Games::Text Text;
    std::optional<ScreenNotificationIcon> Icon;

    static ScreenNotificationUpdate CreateFor_Challenge_WatchRewardAd(const UserWatchedRewardAdChallengeSummary& summary,
                                                                      const IScreenNotificationSprites& sprites);

    bool IsComplete() const { return Progress >= Target; }
};

/// A strip that slides in from the left edge of the screen to report a challenge, and leaves again.
class ScreenNotification : public NotificationStrip {
public:
    /// `yOffset` is that of its middle from the top of `parent`.
    static Ref<ScreenNotification> Create(bool isComplete, float yOffset, const Ref<IControlContainer>& parent,
                                          const IScreenNotificationSprites& sprites, const Ref<QdTexture>& texture);

    /// Resolved when the strip has left and is disabled.
    IPromise<> Show(ScreenNotificationUpdate update, float delay = 0);
    IPromise<> AnimateIn(float delay);

    Engine::Bounds Bounds() const override { return bounds; }

protected:
    virtual Look LookFrom(const IScreenNotificationSprites& sprites) const = 0;
    virtual IPromise<> OnAnimateOut() = 0;

private:
    void Build(const IScreenNotificationSprites& sprites, const Ref<QdTexture>& texture);

    Engine::Bounds bounds;
    float restOffsetX = 0;
    Ref<QdAudioEmitter2D> sfxAnimateIn;
};

} // namespace Quandrel::Games::Vtx
