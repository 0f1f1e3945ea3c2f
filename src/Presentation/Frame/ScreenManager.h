#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Frame/Screen.h"
#include "Presentation/Frame/ScreenModel.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

class FreezeFrame;
class IAnalytics;
class ScreenWipe;
struct ScreenKind;

/// Owns the one stack of screens, popups and message boxes. A screen is asked for by its model.
/// The three replacing operations open the new screen, without animation; on an empty stack they only create it.
class ScreenManager final : public QdBase {
public:
    ScreenManager(const Ref<Container>& resolver, Ref<IControlContainer> controlContainer, Ref<IPropContainer> propContainer,
                  Ref<IAnalytics> analytics);

    /// Disposes every screen, the top one first, and those that are still being created.
    void Clear();

    /// Builds the screen and pushes it a frame later. The caller opens it. The task never ends if the stack is cleared first.
    Task<Ref<Screen>> Create(ScreenModel model, std::optional<int> siblingIndex = {});

    /// Replaces the whole stack behind a still of the last frame.
    Task<Ref<Screen>> ReplaceAll(ScreenModel model);
    Task<Ref<Screen>> ReplaceTopWith(ScreenModel model);

    /// Replaces the whole stack behind a wipe. `onScreenWiped` runs under the wipe, while the old screens still exist.
    Task<Ref<Screen>> TransitionTo(ScreenModel model, std::optional<Engine::Color> wipeColor = {},
                                   Callback<Task<>()> onScreenWiped = nullptr);

    /// Bottom first.
    const std::vector<Ref<Screen>>& Stack() const { return screens; }

    /// Null when the stack is empty.
    Ref<Screen> Top() const { return screens.empty() ? nullptr : screens.back(); }

    /// Whether a wipe or the freeze frame lies over the screens.
    bool IsCovered() const;

    /// Whether a screen has been built that is not on the stack yet.
    bool IsCreating() const { return !arriving.empty(); }

    IEvent<Ref<Screen>>& ScreenPushed() { return screenPushed; }

private:
    void OnDispose() override;

    Ref<Screen> Build(const ScreenModel& model, std::optional<int> siblingIndex);
    /// Builds the screen, then disposes those that were on the stack or arriving.
    Ref<Screen> BuildInPlaceOfAll(const ScreenModel& model);
    /// Pushes the built screen a frame later.
    Task<Ref<Screen>> Arrive(Ref<Screen> screen);
    void Push(const Ref<Screen>& screen);
    void OnClosed(const Ref<Screen>& screen);
    bool WarnIfEmpty(std::string_view operation, const ScreenKind& kind) const;

    Weak<Container> resolver;
    Ref<IControlContainer> controlContainer;
    Ref<IPropContainer> propContainer;
    Ref<IAnalytics> analytics;
    Ref<IQdLogger> logger = QdLog::GetForType<ScreenManager>();

    std::vector<Ref<Screen>> screens;
    std::vector<Ref<Screen>> arriving; ///< Built, and waiting for their first frame.
    Ref<FreezeFrame> freezeFrame;
    Weak<ScreenWipe> screenWipe;
    Event<Ref<Screen>> screenPushed{this};
};

using IScreenManager = ScreenManager;

} // namespace Quandrel::Games::Vtx
