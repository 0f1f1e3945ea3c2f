/*
 * Compares the top screen with the one being timed at the end of each frame; on a change it prints
 * the figures of the old spell and starts the next. Pause changes go to the tally of the current
 * spell, and destruction prints the spell still open.
 */
#include "Main/TimingsPrinter.h"

#include "Engine/Runtime.h"
#include "Presentation/Frame/Screen.h"
#include "Presentation/Frame/ScreenManager.h"

#include <fmt/format.h>

#include <iostream>
#include <utility>

namespace Quandrel::Games::Vtx {

TimingsPrinter::TimingsPrinter(Task<Ref<Container>> launch) : launch(std::move(launch)) {
    ListenTo(Engine::FramePhase::EndOfFrame);
    Engine::Runtime::Current().PauseChanged().Add(subscriptions, {this, &TimingsPrinter::OnPauseChanged});
}

void TimingsPrinter::OnEndOfFrame() {
    const Clock::time_point now = Clock::now();
    // An empty name, before the launch succeeds or with no screen on top, leaves the current spell
    // running.
    if (const std::string top = TopScreen(); !spell || (!top.empty() && top != spell->Screen)) {
        EndSpell();
        // The first spell is called Splash whatever is on top. Later ones start at the last frame
        // of the old tally, which is read before the assignment replaces it, so no time is lost
        // between two spells.
        spell = Spell{.Screen = spell ? top : "Splash", .Tally = Engine::FrameTally(spell ? spell->Tally.LastFrame() : now)};
        std::cout << "shown " << spell->Screen << '\n' << std::flush;
    }
    spell->Tally.AddFrame(now, Engine::Runtime::Current().LastFrame().IsDrawn);
}

void TimingsPrinter::OnDestroy() {
    subscriptions->Dispose();
    EndSpell();
}

void TimingsPrinter::OnPauseChanged(bool isPaused) {
    if (spell) {
        isPaused ? spell->Tally.Pause(Clock::now()) : spell->Tally.Resume(Clock::now());
    }
}

void TimingsPrinter::EndSpell() const {
    using Seconds = std::chrono::duration<double>;

    if (spell) {
        const double seconds = Seconds(spell->Tally.Running()).count();
        // With 120 frames, 90 of them drawn, over 2 seconds, this prints 60.0 frames a second
        // (45.0 drawn).
        std::cout << fmt::format("left {} after {:.1f} s: {:.1f} frames a second ({:.1f} drawn), the longest {:.0f} ms",
                                 spell->Screen, seconds, spell->Tally.Frames() / seconds, spell->Tally.DrawnFrames() / seconds,
                                 Seconds(spell->Tally.LongestFrame()).count() * 1000)
                  << '\n'
                  << std::flush;
    }
}

std::string TimingsPrinter::TopScreen() const {
    const Ref<Screen> top = launch.IsCompletedSuccessfully() ? launch.Result()->Resolve<ScreenManager>()->Top() : nullptr;
    return top ? top->ClassName() : "";
}

} // namespace Quandrel::Games::Vtx
