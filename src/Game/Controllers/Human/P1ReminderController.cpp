/*
 * Chooses and runs the coach's hints, with flags in a local store to remember what has been shown
 * or done. The factory picks one of three behaviours: lessons for juniors, a single notice for
 * other league groups, or nothing. The controllers then react to two moments, a serve being
 * prepared and a ball being hit, and speak through the reminder view.
 */
#include "Game/Controllers/Human/P1ReminderController.h"

#include "Quandrel.Core/Values/PersistentBool.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

// Juniors at level 10 can still get lessons; from level 11 they get none.
constexpr int FirstLevelWithoutLessons = 11;

// Sets the flag before calling the view, so the hint counts as shown as soon as it is requested.
void ShowOnce(PersistentBool& shown, IHumanReminderView& view, void (IHumanReminderView::*show)()) {
    if (!shown) {
        shown.Set();
        (view.*show)();
    }
}

/// Explains each wrong choice of mode the first time it costs a point, and the chop serve until it has been used.
class JuniorHumanReminderController final : public IP1ReminderController {
public:
    JuniorHumanReminderController(const Ref<ILocalNameValueStore>& localStore, Ref<IHumanReminderView> view, const Player& player)
        : view(std::move(view)),
          canChopServe(player.Character.CanChopServe.Current),
          displayed_attackedBackspin("displayed_attacked_backspin", localStore),
          displayed_backspinnedAttack("displayed_backspinned_attack", localStore),
          displayed_backspinnedSmash("displayed_backspinned_smash", localStore),
          displayed_backspinnedSmashable("displayed_backspinned_smashable", localStore),
          hitChopServeIntentionally("hit_chopServe_intentionally", localStore) {}

    // The two smash flags are left out on purpose of this test: once both attack lessons have been
    // shown and a chop serve has been hit, the smash lessons stop too, even if they were never
    // shown.
    bool IsRequired() const { return !(displayed_attackedBackspin && displayed_backspinnedAttack && hitChopServeIntentionally); }

    void HitTheBall(const Shot& shot) override {
        // A boosted chop serve does not count as an intentional one, so the hint for it goes on.
        if (shot.Type == ShotType::ChopServe && !shot.IsBoosted) {
            hitChopServeIntentionally.Set();
        }
        // Checked after the chop serve flag is updated, so a shot that meets the last condition is
        // no longer explained.
        if (IsRequired()) {
            Explain(shot.Mishit.Reason);
        }
    }

    void PrepareToServe() override {
        // Not limited to one showing: the hint returns at each serve preparation until the flag is
        // set.
        if (canChopServe && !hitChopServeIntentionally) {
            view->Reminder_ChopServeAvailable();
        }
    }

private:
    void Explain(Reason reason) {
        using View = IHumanReminderView;
        switch (reason) {
        case Reason::AttackedBackspin: ShowOnce(displayed_attackedBackspin, *view, &View::Reminder_DontAttackBackspin); break;
        case Reason::BackspinnedAttack: ShowOnce(displayed_backspinnedAttack, *view, &View::Reminder_DontBackspinAttack); break;
        case Reason::BackspinnedSmash: ShowOnce(displayed_backspinnedSmash, *view, &View::Reminder_DontBackspinSmash); break;
        case Reason::BackspinnedSmashable:
            ShowOnce(displayed_backspinnedSmashable, *view, &View::Reminder_DontBackspinSmashable);
            break;
        // Other reasons have no lesson.
        default: break;
        }
    }

    Ref<IHumanReminderView> view;
    bool canChopServe;
    PersistentBool displayed_attackedBackspin;
    PersistentBool displayed_backspinnedAttack;
    PersistentBool displayed_backspinnedSmash;
    PersistentBool displayed_backspinnedSmashable;
    PersistentBool hitChopServeIntentionally;
};

/// Tells a new pro, once, that the shot guidance is gone.
class ProHumanReminderController final : public IP1ReminderController {
public:
    ProHumanReminderController(const Ref<ILocalNameValueStore>& localStore, Ref<IHumanReminderView> view)
        : view(std::move(view)), guidanceRemovalReminderShown("guidance_removal_reminder_shown", localStore) {}

    void PrepareToServe() override {
        // Called at each serve preparation, but the stored flag lets only the first one through,
        // across matches as well.
        ShowOnce(guidanceRemovalReminderShown, *view, &IHumanReminderView::Reminder_GuidanceRemoval);
    }

private:
    Ref<IHumanReminderView> view;
    PersistentBool guidanceRemovalReminderShown;
};

} // namespace

std::unique_ptr<IP1ReminderController> P1ReminderControllerFactory::Create(const Player& player,
                                                                           const Ref<IHumanReminderView>& view) const {
    // The player must be a human; std::get throws for any other kind.
    const auto& human = std::get<HumanPlayer>(player.Kind);
    if (human.LeagueGroup != LeagueGroup::Juniors) {
        return std::make_unique<ProHumanReminderController>(nameValueStoreFactory->Create("ProHumanReminderController"), view);
    }

    if (human.LevelNum < FirstLevelWithoutLessons) {
        auto junior = std::make_unique<JuniorHumanReminderController>(
            nameValueStoreFactory->Create("JuniorHumanReminderController"), view, player);
        // The junior controller is built first because its stored flags decide whether it is
        // needed. If not, it is discarded and the do-nothing base is returned below.
        if (junior->IsRequired()) {
            return junior;
        }
    }
    return std::make_unique<NullP1ReminderTracker>();
}

} // namespace Quandrel::Games::Vtx::Game
