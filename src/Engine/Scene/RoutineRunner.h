#pragma once

#include "Engine/Scene/Component.h"

#include <cstdint>
#include <list>

namespace Quandrel::Engine {

/// Steps the components' routines once a frame, in the order they were started.
class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine, std::int64_t frame);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);

    void Step(std::int64_t frame);
    /// Frees the routines that have ended; a routine may stop itself, so `Stop` cannot.
    void Sweep();

private:
    struct Entry {
        RoutineId Id;
        Ref<Component> Owner;
        Routine Step;
        std::int64_t StartFrame;
        bool Ended = false;
    };

    static void Advance(Entry& entry);

    std::list<Entry> entries;
    std::uint64_t lastId = 0;
};

} // namespace Quandrel::Engine
