#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/CompleteToken.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <cstdint>

namespace Quandrel {

/// The queue through which work reaches the game's one thread. Any thread may post.
class MainThread {
public:
    static bool IsCurrent();

    /// The place of a piece of work among those handed to other threads, taken on the main thread as it is handed over.
    using Turn = std::uint64_t;
    static Turn TakeTurn();

    /// Runs the action in the next pass.
    static void Post(Action action);

    /// From the thread of the work that took the turn: of what other threads post between two frames, the actions of work
    /// that took turns run first, in the order of their turns, so that work begun together is taken up in that order
    /// whichever piece ended first.
    static void Post(Action action, Turn turn);

    /// Runs the action in the first pass after the delay, measured on the replaceable clock. The token withdraws it.
    static CompleteToken PostAfter(TimeSpan delay, Action action);

    /// Where a frame begins: what other threads have posted so far is run by the frame's pass, and what they post from now
    /// on waits for the next frame's, so that work that ends while a frame runs is taken up in the frame after it however
    /// quickly it ran, after what the main thread posted in that frame. A loop that does not call it has each pass run what
    /// other threads posted before it.
    static void BeginFrame();

    /// Runs the action where the frame that runs now has done its own work, in the order given, or at once off the main
    /// thread or outside a frame: for handing work to another thread, which then runs after the frame rather than beside
    /// it, taking the heap's locks and the caches from it. Whoever waits for that work hands it over first. The token,
    /// completed on the main thread, withdraws the action.
    static CompleteToken AtFrameEnd(Action handOver);

    /// Where a frame's own work ends, after its drawing: runs what was put off to it. A frame that begins without the one
    /// before having ended runs it first.
    static void EndFrame();

    /// One pass, made once per frame: what was posted before it, then the delays that are due. Errors are logged.
    static void RunPending();

    /// Drops everything that waits, unrun: at quit, and between tests.
    static void Clear();
};

/// Marks real work in progress outside the game's clock, such as a request or a file write, for as long as it exists.
/// A virtual clock stands still meanwhile.
class OutstandingWork {
public:
    OutstandingWork();
    OutstandingWork(const OutstandingWork&) : OutstandingWork() {}
    OutstandingWork& operator=(const OutstandingWork&) = default;
    ~OutstandingWork();

    static bool Any();
};

} // namespace Quandrel
