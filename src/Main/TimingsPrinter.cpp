#include "Main/TimingsPrinter.h"

#include "Presentation/Frame/Screen.h"
#include "Presentation/Frame/ScreenManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <utility>

namespace Quandrel::Games::Vtx {

TimingsPrinter::TimingsPrinter(Task<Ref<Container>> launch) : launch(std::move(launch)) {
    ListenTo(Engine::FramePhase::EndOfFrame);
}

void TimingsPrinter::OnEndOfFrame() {
    const Clock::time_point now = Clock::now();
    if (!spell) {
        lastFrame = now;
    }

    if (const std::string top = TopScreen(); !spell || (!top.empty() && top != spell->Screen)) {
        EndSpell();
        spell = Spell{.Screen = spell ? top : "Splash", .Start = lastFrame};
        std::cout << "shown " << spell->Screen << '\n' << std::flush;
    }

    ++spell->Frames;
    spell->LongestFrame = std::max(spell->LongestFrame, now - std::exchange(lastFrame, now));
}

void TimingsPrinter::EndSpell() const {
    using Seconds = std::chrono::duration<double>;

    if (spell) {
        const double seconds = Seconds(lastFrame - spell->Start).count();
        std::cout << fmt::format("left {} after {:.1f} s: {:.1f} frames a second, the longest {:.0f} ms", spell->Screen, seconds,
                                 spell->Frames / seconds, Seconds(spell->LongestFrame).count() * 1000)
                  << '\n'
                  << std::flush;
    }
}

std::string TimingsPrinter::TopScreen() const {
    const Ref<Screen> top = launch.IsCompletedSuccessfully() ? launch.Result()->Resolve<ScreenManager>()->Top() : nullptr;
    return top ? top->ClassName() : "";
}

} // namespace Quandrel::Games::Vtx
