#pragma once

/// The tasks that somebody waits for. A coroutine often holds the very service or cancellation source that would end its wait,
/// so what is still waiting when the program ends has to be let go from outside.
namespace Quandrel::Detail::AwaitedTasks {

/// Drops every waiter unresumed. Main thread only.
void AbandonAll();

} // namespace Quandrel::Detail::AwaitedTasks
