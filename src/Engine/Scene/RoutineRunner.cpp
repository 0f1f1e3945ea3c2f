/*
 * Keeps routines in a list and steps them in starting order. Stopping or finishing only marks an
 * entry, and `Sweep` frees the marked ones later.
 */
#include "Engine/Scene/RoutineRunner.h"

#include "Engine/Platform/Console.h"

#include <utility>

namespace Quandrel::Engine {

RoutineId RoutineRunner::Start(Component& owner, Routine routine, std::int64_t frame) {
    Entry& entry = entries.emplace_back(RoutineId{++lastId}, &owner, std::move(routine), frame);
    Advance(entry);
    return entry.Id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& entry : entries) {
        entry.Ended |= entry.Id == id;
    }
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (Entry& entry : entries) {
        entry.Ended |= entry.Owner == &owner;
    }
}

void RoutineRunner::Step(std::int64_t frame) {
    for (Entry& entry : entries) {
        // A routine started in frame 5 took its first step in `Start`, so it is passed over until
        // frame 6.
        if (!entry.Ended && entry.StartFrame < frame) {
            Advance(entry);
        }
    }
}

void RoutineRunner::Sweep() {
    // Freeing a routine abandons what waited for it, which may stop others; `remove_if` unlinks before it frees.
    while (entries.remove_if([](const Entry& entry) { return entry.Ended; }) > 0) {
    }
}

void RoutineRunner::Advance(Entry& entry) {
    bool goesOn = false;
    Console::Guard([&] { goesOn = entry.Step(); });
    // Or-ing keeps the mark of a routine that stopped itself during the step, even if it returned
    // true.
    entry.Ended |= !goesOn;
}

} // namespace Quandrel::Engine
