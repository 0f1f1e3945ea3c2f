#include "Presentation/Frame/ScreenManager.h"

#include "Application/IAnalytics.h"
#include "Engine/Runtime.h"
#include "Presentation/Frame/FreezeFrame.h"
#include "Presentation/Frame/ScreenRegistry.h"
#include "Presentation/Frame/ScreenWipe.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Time/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr int WipeSettleMs = 20;       // so that the closed wipe is drawn before the work under it starts
constexpr float MinCoveredTime = 0.2f; // seconds

void DisposeTopFirst(std::vector<Ref<Screen>>& stack) {
    // What a screen's disposal runs may reach the stack.
    for (auto taken = std::exchange(stack, {}); !taken.empty(); taken.pop_back()) {
        taken.back()->Dispose();
    }
}

void MoveAllTo(std::vector<Ref<Screen>>& to, std::vector<Ref<Screen>>& from) {
    std::ranges::move(std::exchange(from, {}), std::back_inserter(to));
}

} // namespace

ScreenManager::ScreenManager(const Ref<Container>& resolver, Ref<IControlContainer> controlContainer,
                             Ref<IPropContainer> propContainer, Ref<IAnalytics> analytics)
    : resolver(resolver),
      controlContainer(std::move(controlContainer)),
      propContainer(std::move(propContainer)),
      analytics(std::move(analytics)) {}

void ScreenManager::OnDispose() {
    Clear();
    DisposeIfNotNull(freezeFrame);
    DisposeIfNotNull(screenWipe.Lock());
    DisposeIfNotNull(std::exchange(keptWipe, nullptr));
}

void ScreenManager::Clear() {
    ++replacements;
    DisposeTopFirst(leaving);
    DisposeTopFirst(screens);
    DisposeTopFirst(building);
    DisposeTopFirst(madeAhead);

    // Last, because a popup's close handler may just have asked for the next popup.
    DisposeTopFirst(arriving);
}

Task<Ref<Screen>> ScreenManager::Create(ScreenModel model, std::optional<int> siblingIndex) {
    co_return co_await Arrive(co_await Build(model, siblingIndex));
}

Task<Ref<Screen>> ScreenManager::CreateAhead(ScreenModel model) {
    co_return co_await Build(model, {}, true);
}

Task<Ref<Screen>> ScreenManager::Push(Ref<Screen> screen) {
    if (std::erase(madeAhead, screen) == 0) {
        throw QdInvalidOperationException(fmt::format("{} was not made ahead, or has gone.", screen->ClassName()));
    }
    PlaceAsIfMadeNow(*screen);
    co_return co_await Arrive(screen);
}

void ScreenManager::Discard(const Ref<Screen>& screen) {
    if (std::erase(madeAhead, screen) > 0) {
        screen->Dispose();
    }
}

bool ScreenManager::IsMadeAhead(const Screen& screen) const {
    return std::ranges::any_of(madeAhead, [&screen](const Ref<Screen>& ahead) { return ahead.Get() == &screen; });
}

void ScreenManager::PlaceAsIfMadeNow(Screen& screen) const {
    const int index = screen.SiblingIndex();
    if (const Ref<ScreenWipe> wipe = LiveWipe()) {
        const int wipeIndex = wipe->SiblingIndex();
        if (index + 1 != wipeIndex) {
            screen.SetSiblingIndex(index < wipeIndex ? wipeIndex - 1 : wipeIndex);
        }
    } else if (&screen.InstanceObject() != screen.InstanceObject().Parent()->Children().back().Get()) {
        screen.SetAsLastSibling();
    }
}

Task<Ref<Screen>> ScreenManager::Arrive(Ref<Screen> screen) {
    arriving.push_back(screen);
    co_await screen->WaitForNextFrame();

    std::erase(arriving, screen);
    PushNow(screen);
    co_return screen;
}

void ScreenManager::SendAllAway() {
    DisposeTopFirst(building);
    DisposeTopFirst(madeAhead);
    MoveAllTo(leaving, arriving);
    MoveAllTo(leaving, screens);
}

Task<Ref<Screen>> ScreenManager::BuildInPlaceOfAll(ScreenModel model) {
    // The old screens that are still here go only once the new one is built, so that the sounds and pictures that both use
    // stay loaded rather than being let go and read again. The stack is empty meanwhile, as after a clear.
    SendAllAway();

    Ref<Screen> screen;
    try {
        screen = co_await Build(model, {});
    } catch (...) {
        DisposeLeaving();
        throw;
    }

    // Making the new screen ready to draw takes frames of its own, as a part of a build would; the screen counts as being
    // built until that is done. These frames make nothing else, and the one that shows the screen would draw every one of
    // its graphics anew. The same screen made again comes to about as much, which these frames then share evenly.
    building.push_back(screen);
    co_await screen->WaitForNextFrame();
    const std::type_index kind = model.Type();
    const auto found = readyingWork.find(kind);
    const std::optional<std::size_t> last = found != readyingWork.end() ? std::optional(found->second) : std::nullopt;
    // The old screens go beside the lightest of them: the first of even shares, or else the last, what is left after a
    // frame's full share, as for a screen made for the first time or one that came to little more than a share.
    const bool even = VtxView::SharesEvenly(last);
    if (even) {
        DisposeLeaving();
    }
    readyingWork[kind] = co_await screen->PrepareToDraw(last);
    if (!even) {
        DisposeLeaving();
    }
    std::erase(building, screen);
    co_return screen;
}

void ScreenManager::DisposeLeaving() {
    // While the new screen was being built, the old ones may have asked for popups; the new one is not on the stack yet.
    MoveAllTo(leaving, screens);

    const std::size_t asked = arriving.size();
    DisposeTopFirst(leaving);

    // What the old screens' disposal asked for goes too, as it would after a clear.
    std::vector<Ref<Screen>> late(arriving.begin() + static_cast<std::ptrdiff_t>(asked), arriving.end());
    arriving.resize(asked);
    DisposeTopFirst(late);
}

Task<Ref<Screen>> ScreenManager::Build(ScreenModel model, std::optional<int> siblingIndex, bool ahead) {
    const ScreenKind& kind = ScreenRegistry::Find(model.Type());
    const auto named = [&kind] {
        return Args{Arg::String("screenName", kind.ClassName), Arg::String("screenType", kind.ClassName)};
    };
    logger->Info("Creating {screenName}", named);

    if (const Ref<ScreenWipe> wipe = LiveWipe(); !siblingIndex && wipe) {
        siblingIndex = wipe->SiblingIndex();
    }

    const Ref<Screen> screen = kind.Create({.Parent = controlContainer, .Layout = Layout::Fill(), .SiblingIndex = siblingIndex});
    // One made ahead is not on its way to the stack until it is pushed: whoever waits for the screens to settle goes on.
    std::vector<Ref<Screen>>& making = ahead ? madeAhead : building;
    making.push_back(screen);
    try {
        co_await kind.Assemble(*screen, {.PropParent = propContainer, .Services = resolver.Lock()}, model);
    } catch (...) {
        std::erase(making, screen);
        screen->Dispose();
        Args args = named();
        args.push_back(Arg::Exception(std::current_exception()));
        logger->Error(fmt::format("Create method invocation error. '{}'.", kind.ClassName), args);
        throw QdException(fmt::format("Unable to create screen '{}'.", kind.ClassName), std::current_exception());
    }
    if (!ahead) {
        std::erase(building, screen);
    }
    co_return screen;
}

void ScreenManager::PushNow(const Ref<Screen>& screen) {
    // The frame that brings a screen in is among its costliest, and leaves the freeing of the screen before to the next.
    Engine::Runtime::Current().PutOffFreeing();
    screens.push_back(screen);
    screen->Closed().Add(screen, [self = Ref(this), closed = Weak(screen)] { self->OnClosed(closed.Lock()); });
    screenPushed.Invoke(screen);
}

void ScreenManager::OnClosed(const Ref<Screen>& screen) {
    std::erase(screens, screen);
    screen->Dispose();

    TryOrLog("Unable to pop the current screen.", [this] {
        for (auto below = screens.rbegin(); below != screens.rend(); ++below) {
            const Screen& candidate = **below;
            if (analytics->SetCurrentScreen(typeid(candidate))) {
                return;
            }
        }
    });
}

Task<Ref<Screen>> ScreenManager::ReplaceAll(ScreenModel model) {
    const std::type_info& modelType = model.Type();
    return Replace(&modelType, [model] { return model; }, ModelMade::AtOnce);
}

Task<Ref<Screen>> ScreenManager::ReplaceAll(const std::type_info& modelType, Callback<ScreenModel()> makeModel) {
    return Replace(&modelType, Checked(modelType, std::move(makeModel)), ModelMade::UnderCover);
}

Task<Ref<Screen>> ScreenManager::Replace(const std::type_info* modelType, Callback<ScreenModel()> makeModel, ModelMade made) {
    const int replacement = ++replacements;
    if (WarnIfEmpty("ReplaceAll", ScreenRegistry::Find(*modelType), IsEmpty())) {
        co_return co_await Create(makeModel());
    }

    if (!freezeFrame || freezeFrame->IsDisposed()) {
        freezeFrame = FreezeFrame::Create({.Parent = controlContainer, .Enabled = false});
    }
    const LocalScope frozen;
    frozen->Join([frame = freezeFrame] { frame->Disable(); });
    freezeFrame->SetAsLastSibling();
    const Task<> shown = freezeFrame->ShowAsync();
    StopDrawingUnder(frozen);
    co_await shown;
    if (made == ModelMade::UnderCover) {
        co_await freezeFrame->WaitForNextFrame();
    }
    // Once overtaken, the replacement makes no model, as a transition does not.
    co_await UnlessOvertaken(replacement);

    const Ref<Screen> screen = co_await Arrive(co_await BuildInPlaceOfAll(makeModel()));
    frozen->Dispose();
    co_await screen->Open(false);
    co_return screen;
}

void ScreenManager::StopDrawingUnder(const Ref<IScope>& still) {
    std::vector<Weak<Screen>> hidden;
    for (const std::vector<Ref<Screen>>* list : {&screens, &arriving, &leaving}) {
        for (const Ref<Screen>& screen : *list) {
            if (screen->StopDrawing()) {
                hidden.emplace_back(screen);
            }
        }
    }
    still->Join([hidden = std::move(hidden)] {
        for (const Weak<Screen>& screen : hidden) {
            if (const Ref<Screen> shown = screen.Lock()) {
                shown->DrawAgain();
            }
        }
    });
}

Task<Ref<Screen>> ScreenManager::ReplaceTopWith(ScreenModel model) {
    if (WarnIfEmpty("ReplaceTopWith", ScreenRegistry::Find(model.Type()), screens.empty())) {
        co_return co_await Create(model);
    }

    const Ref<Screen> top = screens.back();
    screens.pop_back();
    top->Dispose();

    const Ref<Screen> screen = co_await Create(model);
    co_await screen->Open(false);
    co_return screen;
}

Task<Ref<Screen>> ScreenManager::TransitionTo(ScreenModel model, std::optional<Engine::Color> wipeColor,
                                              Callback<Task<>()> onScreenWiped) {
    const std::type_info& modelType = model.Type();
    return Transition(&modelType, [model] { return model; }, ModelMade::AtOnce, wipeColor, std::move(onScreenWiped));
}

Task<Ref<Screen>> ScreenManager::TransitionTo(const std::type_info& modelType, Callback<ScreenModel()> makeModel,
                                              std::optional<Engine::Color> wipeColor, Callback<Task<>()> onScreenWiped) {
    return Transition(&modelType, Checked(modelType, std::move(makeModel)), ModelMade::UnderCover, wipeColor,
                      std::move(onScreenWiped));
}

Callback<ScreenModel()> ScreenManager::Checked(const std::type_info& modelType, Callback<ScreenModel()> makeModel) {
    return [type = &modelType, makeModel = std::move(makeModel)] {
        ScreenModel model = makeModel();
        if (model.Type() != *type) {
            throw QdInvalidOperationException(fmt::format("A model of {} was made for a replacement by {}.",
                                                          ScreenRegistry::NameOf(model.Type()), ScreenRegistry::NameOf(*type)));
        }
        return model;
    };
}

Task<Ref<Screen>> ScreenManager::Transition(const std::type_info* modelType, Callback<ScreenModel()> makeModel, ModelMade made,
                                            std::optional<Engine::Color> wipeColor, Callback<Task<>()> onScreenWiped) {
    const int replacement = ++replacements;
    const ScreenKind& kind = ScreenRegistry::Find(*modelType);
    if (WarnIfEmpty("TransitionTo", kind, IsEmpty())) {
        co_return co_await Create(makeModel());
    }

    const Engine::Color color = wipeColor.value_or(VtxColors::GetForScreenWipe(kind.ClassName));
    const Ref<ScreenWipe> wipe = TakeWipe(color);
    screenWipe = wipe;

    // The wipe takes every touch, so it must also be put away when the transition fails or is abandoned.
    const LocalScope transition;
    transition->Join([self = Ref(this), wipe] { self->PutAway(wipe); });

    const Task<> closing = wipe->AnimateIn();
    if (made == ModelMade::UnderCover) {
        co_await wipe->WaitForNextFrame();
    }
    // Once overtaken, the transition goes no further than its closed wipe; its model, made now, would be made by a screen
    // that may have gone, from what has come after it.
    std::optional<ScreenModel> model;
    if (replacement == replacements) {
        model = makeModel();
    }
    co_await closing;
    const Stopwatch covered;
    // Under the closed wipe nobody sees the old screens again. They go now, in a frame that builds nothing, so that their
    // pictures leave the device and memory before the new screen's are decoded, rather than both screens' pictures being
    // held at once, the most memory that a transition would take. What both use is read again. A handler of the wiped
    // screen still needs it, and it goes once the new one is built.
    if (!onScreenWiped && replacement == replacements) {
        SendAllAway();
        DisposeLeaving();
    }
    co_await Task<>::Delay(QdTime::Ms(WipeSettleMs));
    co_await UnlessOvertaken(replacement);
    if (onScreenWiped) {
        co_await onScreenWiped();
        co_await UnlessOvertaken(replacement);
    }

    const Ref<Screen> screen = co_await Arrive(co_await BuildInPlaceOfAll(std::move(*model)));
    wipe->SetAsLastSibling();
    co_await screen->Open(false);

    co_await wipe->AnimateOut(std::max(0.0f, MinCoveredTime - static_cast<float>(covered.Elapsed().TotalSeconds())));
    co_return screen;
}

Ref<ScreenWipe> ScreenManager::TakeWipe(Engine::Color color) {
    // Making the wipe's panels, their materials and its sounds anew was a sixth of the frame of the touch that starts a
    // transition, and letting them go a part of the frames that end it.
    const Ref<ScreenWipe> kept = std::exchange(keptWipe, nullptr);
    if (!kept || kept->IsDisposed()) {
        return ScreenWipe::Create({.Control = {.Parent = controlContainer}, .Color = color});
    }
    kept->SetColor(color);
    kept->SetAsLastSibling();
    kept->Enable();
    return kept;
}

void ScreenManager::PutAway(const Ref<ScreenWipe>& wipe) {
    if (screenWipe.Lock() == wipe) {
        screenWipe = nullptr;
    }
    if (keptWipe || IsDisposed() || wipe->IsDisposed()) {
        wipe->Dispose();
        return;
    }
    wipe->Hide();
    keptWipe = wipe;
}

Task<> ScreenManager::UnlessOvertaken(int replacement) const {
    if (replacement == replacements) {
        return Task<>::CompletedTask();
    }
    // Its screen would be built from a model of before, and shown over or under the one that overtook it. With the source
    // gone at once, the replacement is dropped at the end of the frame, and its cover with it.
    logger->Info("A later replacement of the screens, or a clear, has overtaken this one.");
    return TaskCompletionSource<>().Task();
}

Ref<ScreenWipe> ScreenManager::LiveWipe() const {
    Ref<ScreenWipe> wipe = screenWipe.Lock();
    return wipe && !wipe->IsDisposed() ? wipe : nullptr;
}

bool ScreenManager::IsCovered() const {
    return LiveWipe() || (freezeFrame && freezeFrame->Enabled());
}

bool ScreenManager::IsEmpty() const {
    // While a screen is being built or arriving, or under a cover that the old ones have gone under, the stack is empty
    // only for the moment.
    return screens.empty() && leaving.empty() && building.empty() && arriving.empty() && !IsCovered();
}

bool ScreenManager::WarnIfEmpty(std::string_view operation, const ScreenKind& kind, bool isEmpty) {
    if (isEmpty) {
        QdLog::Warning(
            fmt::format("ScreenManager.{0}<{1}>) called when the ScreenManager contains no other view. Creating {1} instead.",
                        operation, kind.ClassName));
    }
    return isEmpty;
}

} // namespace Quandrel::Games::Vtx
