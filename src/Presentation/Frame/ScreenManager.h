#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Frame/Screen.h"
#include "Presentation/Frame/ScreenModel.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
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

    /// Disposes every screen, the top one first, and those that are still being created. A replacement that has yet to
    /// build its screen goes no further.
    void Clear();

    /// Builds the screen, over as many frames as its view takes, and pushes it a frame later. The caller opens it. The task
    /// never ends if the stack is cleared first.
    Task<Ref<Screen>> Create(ScreenModel model, std::optional<int> siblingIndex = {});

    /// Builds the screen as `Create` does, in the quiet frames before the one that would ask for it, and keeps it off the
    /// stack, hidden, until it is handed to `Push`. It goes with the stack, as one being built would, or by `Discard`.
    Task<Ref<Screen>> CreateAhead(ScreenModel model);
    /// Pushes a screen made by `CreateAhead` a frame later, in the place among the others that `Create` would give it now;
    /// from the frame this is called in, it goes as `Create` would. The caller opens it.
    Task<Ref<Screen>> Push(Ref<Screen> madeAhead);
    /// Disposes a screen made by `CreateAhead` unless it has been pushed.
    void Discard(const Ref<Screen>& madeAhead);
    /// Of a screen that `CreateAhead` is making, or has made and not yet pushed: its view has quiet frames to spare, and
    /// may build over more of them than one asked for now would.
    bool IsMadeAhead(const Screen& screen) const;

    /// Replaces the whole stack behind a still of the last frame, which stays up until the new screen is built. Of
    /// replacements of the whole stack, the later one wins: one that has yet to build its screen when another starts, or
    /// when the stack is cleared, goes no further, and its cover goes with it. Its task then never ends.
    Task<Ref<Screen>> ReplaceAll(ScreenModel model);
    /// The same to a screen of the given model type, whose model is made in the frame after the still is taken, rather than
    /// in the frame that asks for it, which takes the still and starts the touch's sound.
    Task<Ref<Screen>> ReplaceAll(const std::type_info& modelType, Callback<ScreenModel()> makeModel);
    Task<Ref<Screen>> ReplaceTopWith(ScreenModel model);

    /// Replaces the whole stack behind a wipe. `onScreenWiped` runs under the wipe, while the old screens still exist.
    /// A later replacement wins, as for `ReplaceAll`.
    Task<Ref<Screen>> TransitionTo(ScreenModel model, std::optional<Engine::Color> wipeColor = {},
                                   Callback<Task<>()> onScreenWiped = nullptr);
    /// The same to a screen of the given model type, whose model is made in the frame after the wipe has begun to close,
    /// which does little else, rather than in the frame that asks for it, which makes the wipe and starts its sound.
    Task<Ref<Screen>> TransitionTo(const std::type_info& modelType, Callback<ScreenModel()> makeModel,
                                   std::optional<Engine::Color> wipeColor = {}, Callback<Task<>()> onScreenWiped = nullptr);

    /// Bottom first.
    const std::vector<Ref<Screen>>& Stack() const { return screens; }

    /// Null when the stack is empty.
    Ref<Screen> Top() const { return screens.empty() ? nullptr : screens.back(); }

    /// Whether a wipe or the freeze frame lies over the screens.
    bool IsCovered() const;

    /// Whether a screen is being built, or has been and is not on the stack yet.
    bool IsCreating() const { return !building.empty() || !arriving.empty(); }

    IEvent<Ref<Screen>>& ScreenPushed() { return screenPushed; }

private:
    void OnDispose() override;

    Task<Ref<Screen>> Build(ScreenModel model, std::optional<int> siblingIndex, bool ahead = false);
    /// Either replacement of the whole stack, or either transition; the model's type, as `typeid` gives it, lasts as long as
    /// the program.
    enum class ModelMade { AtOnce, UnderCover };
    /// Makes the model and fails unless it is of the type given.
    static Callback<ScreenModel()> Checked(const std::type_info& modelType, Callback<ScreenModel()> makeModel);
    Task<Ref<Screen>> Replace(const std::type_info* modelType, Callback<ScreenModel()> makeModel, ModelMade made);
    Task<Ref<Screen>> Transition(const std::type_info* modelType, Callback<ScreenModel()> makeModel, ModelMade made,
                                 std::optional<Engine::Color> wipeColor, Callback<Task<>()> onScreenWiped);
    /// Stops drawing the screens on the stack, on their way to it or leaving it, which a still of the whole screen covers
    /// (an opaque picture, black where no graphics device took it), and draws again those that are left when the still goes.
    void StopDrawingUnder(const Ref<IScope>& still);
    /// Takes every screen off the stack, and those arriving, into those leaving; a screen that is still being built goes at
    /// once, as it would have gone with the stack had it been built in one frame.
    void SendAllAway();
    /// Builds the screen, then disposes those that were on the stack, arriving or being built, in the next frame.
    Task<Ref<Screen>> BuildInPlaceOfAll(ScreenModel model);
    /// Disposes the screens that are leaving, and what they asked for on their way out.
    void DisposeLeaving();
    /// The wipe kept from the last transition, in the colour given and over everything, or else a new one.
    Ref<ScreenWipe> TakeWipe(Engine::Color color);
    /// Hides the wipe of a transition that has ended, however it ended, and keeps it for the next unless one is kept.
    void PutAway(const Ref<ScreenWipe>& wipe);
    /// Pushes the built screen a frame later.
    Task<Ref<Screen>> Arrive(Ref<Screen> screen);
    void PushNow(const Ref<Screen>& screen);
    /// Moves a screen made ahead to where `Build` would put one made now: under the wipe of a transition, else over all.
    void PlaceAsIfMadeNow(Screen& screen) const;
    /// The wipe of the latest transition while it lasts, else null.
    Ref<ScreenWipe> LiveWipe() const;
    void OnClosed(const Ref<Screen>& screen);
    /// No screen is on the stack, nor on its way there.
    bool IsEmpty() const;
    static bool WarnIfEmpty(std::string_view operation, const ScreenKind& kind, bool isEmpty);
    /// Ends at once while the replacement is the latest, else never, so that whoever awaits it is dropped.
    Task<> UnlessOvertaken(int replacement) const;

    Weak<Container> resolver;
    Ref<IControlContainer> controlContainer;
    Ref<IPropContainer> propContainer;
    Ref<IAnalytics> analytics;
    Ref<IQdLogger> logger = QdLog::GetForType<ScreenManager>();

    std::vector<Ref<Screen>> screens;
    std::vector<Ref<Screen>> building;  ///< Whose views are still making their controls, but for those made ahead.
    std::vector<Ref<Screen>> arriving;  ///< Built, and waiting for their first frame.
    std::vector<Ref<Screen>> madeAhead; ///< By `CreateAhead`, from the start of their build until handed to `Push`.
    std::vector<Ref<Screen>> leaving;   ///< Off the stack, until the screen that replaces them is built; the last goes first.
    int replacements = 0;               ///< Of the whole stack, and clears: the number of the latest.
    Ref<FreezeFrame> freezeFrame;
    Weak<ScreenWipe> screenWipe; ///< Of the latest transition, while it lasts.
    Ref<ScreenWipe> keptWipe;    ///< Hidden, for the next transition.
    /// Of each kind of screen made in place of all, by its model's type: the work that making it ready to draw came to last.
    std::unordered_map<std::type_index, std::size_t> readyingWork;
    Event<Ref<Screen>> screenPushed{this};
};

using IScreenManager = ScreenManager;

} // namespace Quandrel::Games::Vtx
