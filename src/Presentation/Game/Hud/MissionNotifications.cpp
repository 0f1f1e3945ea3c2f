/*
 * Queues mission updates and feeds them one at a time into a stack of three slots, while the
 * streak's tag is driven directly by its own calls. OnFrame takes an update off the queue when the
 * interval has passed and a slot is free, and Display picks the slot, closing a gap first if the
 * lowest is taken. A slot counts as occupied until its tag's promise resolves. The order of the
 * slots vector is the order on screen, so each slot's index has to match its place there.
 */
#include "Presentation/Game/Hud/MissionNotifications.h"

#include "Presentation/Game/Hud/MissionNotification.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

namespace {

constexpr int NumSlots = 3;
constexpr float SlotHeight = 23;

/// Seconds between two tags.
constexpr float Interval = 0.3f;
constexpr int ShortestStreakShown = 2;
/// After the frame that shows a tag, which is mostly that of the shot that moved its mission on.
constexpr int FramesBeforeNextCount = 3;

// Logs a failing step together with the update's values and lets nothing it throws reach the
// caller. Only what is thrown before step returns is caught, not what happens later in a promise
// it started.
template <class Step>
void TryWith(const MissionNotificationUpdate& update, std::string_view failure, Step step) {
    try {
        step();
    } catch (...) {
        QdLog::Error(failure, {Arg::Exception(std::current_exception()),
                               Arg::Explode("update", {Arg::Int("Progress", update.Progress), Arg::Int("Target", update.Target),
                                                       Arg::String("Text", update.Text)})});
    }
}

} // namespace

/// A place in the stack, with a tag of each passing kind.
class MissionNotifications::Slot final : public virtual Object {
public:
    Slot(const Ref<Control>& container, int index, const Ref<QdTexture>& texture)
        : completed(MissionNotification::Create<MissionNotification_Completed>(
              container, Format("completed{0}_{1}", index, index), texture)),
          inProgress(MissionNotification::Create<MissionNotification_InProgress>(
              container, Format("progess{0}_{1}", index, index), texture)),
          index(index) {}

    bool IsOccupied() const { return isOccupied; }

    /// Every slot's tags of a kind shape their counts alike.
    void PrepareCount(int progress, int target) const {
        (progress >= target ? completed : inProgress)->PrepareProgress(progress, target);
    }

    std::vector<TextAhead> TextsAhead(const MissionNotificationUpdate& update) const {
        return (update.IsComplete() ? completed : inProgress)->TextsAhead(update.Text, update.Progress, update.Target);
    }

    // Takes the update by value, since this coroutine outlives the queue entry, which OnFrame pops
    // as soon as the tag has been started.
    IPromise<> Display(MissionNotificationUpdate update, float delay) {
        isOccupied = true;
        current = update.IsComplete() ? completed : inProgress;
        // Set on each showing, because MoveTo does not move the tag of a free slot. Slots 0, 1 and
        // 2 lie at 0, -23 and -46.
        current->SetAnchoredPosY(-SlotHeight * index);

        co_await current->Show(update, delay);
        isOccupied = false;
    }

    void MoveTo(int newIndex) {
        index = newIndex;
        // There is no current tag until the slot's first showing; before that only the index
        // changes.
        if (current) {
            std::string name = current->Name();
            // Rewrites only the last character, so "completed2_2" becomes "completed2_1". This
            // holds while indices have a single digit.
            name.back() = static_cast<char>('0' + index);
            current->Owner().SetName(name);
            current->SetSiblingIndex(index);
        }
        if (isOccupied) {
            current->AnimateUp(-SlotHeight * index);
        }
    }

private:
    Ref<MissionNotification> completed;
    Ref<MissionNotification> inProgress;
    Ref<MissionNotification> current;
    int index;
    bool isOccupied = false;
};

Ref<MissionNotifications> MissionNotifications::Create(const CreateArgs& args) {
    auto notifications = Control::Create<MissionNotifications>(args.Control);
    notifications->Build(args.Texture);
    return notifications;
}

void MissionNotifications::Build(const Ref<QdTexture>& texture) {
    notificationStreak = MissionNotification::Create<MissionNotification_Streak>(this, "streak", texture);
    // The passing tags share a container of their own, so that the streak can push them down
    // together without touching their slots.
    progressContainer = ControlContainer::Create({.Parent = this, .Layout = TopLeft(), .Name = "progress"});
    for (int i = 0; i < NumSlots; ++i) {
        slots.push_back(Make<Slot>(progressContainer, i, texture));
    }
    ListenTo(Engine::FramePhase::Frame);
}

void MissionNotifications::OnFrame(float deltaTime) {
    // Display sets the countdown later in this same method, so it first ticks in the next frame: a
    // tag shown in frame 10 has its next count shaped in frame 13. Another tag shown before then
    // replaces the pending count.
    if (nextCount && --nextCount->FramesLeft == 0) {
        TryOrLog("An error occured whilst shaping a mission's next count.",
                 [&] { slots.front()->PrepareCount(nextCount->Progress, nextCount->Target); });
        nextCount.reset();
    }

    // Read before this frame's time is added. The initial value is the largest float, so the first
    // update need not wait, and adding a frame's time leaves it there.
    const bool isDue = elapsed >= Interval;
    elapsed += deltaTime;
    if (!isDue || progressQueue.empty() || !HasSpace()) {
        return;
    }

    elapsed = 0;
    TryOrLog("An error occured whilst polling the MissionNotification.", [&] { Display(progressQueue.front()); });
    // Popped last, since Display works on a reference to the front entry.
    progressQueue.pop();
}

bool MissionNotifications::HasSpace() const {
    return !std::ranges::all_of(slots, [](const Ref<Slot>& slot) { return slot->IsOccupied(); });
}

/// A new tag always goes under all that are showing.
void MissionNotifications::Display(const MissionNotificationUpdate& update) {
    // A tag at 3 of 5 has 4 of 5 prepared. At 4 of 5 the next count reaches the target, so
    // PrepareCount picks the completed tag. A completed mission has no next count.
    if (!update.IsComplete()) {
        nextCount = {.Progress = update.Progress + 1, .Target = update.Target, .FramesLeft = FramesBeforeNextCount};
    }
    if (slots.back()->IsOccupied()) {
        CloseLowestGap();
        // The delay gives the tags that are moving up 0.2 of their 0.3 seconds before the new one
        // starts to slide in.
        slots.back()->Display(update, 0.2f);
        return;
    }

    // Climbs from the bottom while the slot above is free. With only slot 0 taken the tag goes to
    // slot 1; with only slot 1 taken it goes to slot 2, not into the gap at the top.
    int index = NumSlots - 1;
    while (index > 0 && !slots[index - 1]->IsOccupied()) {
        --index;
    }
    slots[index]->Display(update, 0);
}

// Needs a free slot, which OnFrame has checked through HasSpace; with none, the index would fall
// below zero and at() would throw.
void MissionNotifications::CloseLowestGap() {
    int gap = NumSlots - 1;
    while (slots.at(gap)->IsOccupied()) {
        --gap;
    }

    // Rotating keeps the order of the tags and brings the free slot to the bottom. From A, free, C
    // it makes A, C, free; C then moves up to index 1, and slots above the gap stay as they are.
    std::rotate(slots.begin() + gap, slots.begin() + gap + 1, slots.end());
    for (int index = gap; index < NumSlots; ++index) {
        slots[index]->MoveTo(index);
    }
}

/// Every tag shapes its title and count alike, the streak's too.
std::vector<TextAhead> MissionNotifications::TextsAhead(const MissionNotificationUpdate& update) const {
    return slots.front()->TextsAhead(update);
}

void MissionNotifications::StreakProgressed(const MissionNotificationUpdate& update) {
    TryWith(update, "An error occured in MissionNotification.StreakProgressed", [&] {
        // A streak of 1 shows nothing and one of 2 brings the tag in. After that only the count is
        // rewritten, not the title.
        if (notificationStreakVisible) {
            notificationStreak->UpdateProgress(update.Progress, update.Target);
        } else if (update.Progress >= ShortestStreakShown) {
            SetStreakVisible(true);
            notificationStreak->Show(update, 0);
        }
    });
}

void MissionNotifications::StreakCompleted(const MissionNotificationUpdate& update) {
    TryWith(update, "An error occured in MissionNotification.StreakCompleted", [&] {
        if (notificationStreakVisible) {
            notificationStreak->UpdateProgress(update.Progress, update.Target);
            // The flag is cleared only once the tag has gone, so the passing tags do not move up
            // into its place while it is still leaving.
            notificationStreak->AnimateOut_Complete().Then([this] { SetStreakVisible(false); });
        }
    });
}

void MissionNotifications::StreakReset() {
    TryOrLog("An error occured in MissionNotification.StreakReset", [&] {
        if (notificationStreakVisible) {
            notificationStreak->AnimateOut_Reset().Then([this] { SetStreakVisible(false); });
        }
    });
}

void MissionNotifications::SetStreakVisible(bool visible) {
    notificationStreakVisible = visible;
    // Slot positions are relative to the container, so this shift of one slot height makes room
    // for the streak's tag without changing any index.
    progressContainer->MoveTo(0.3f, {.y = visible ? -SlotHeight : 0});
}

} // namespace Quandrel::Games::Vtx
