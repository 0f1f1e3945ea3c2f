#include "Quandrel.Core/Threading/WorkerThread.h"

#include "Quandrel.Core/Threading/ThreadName.h"

#include <pthread.h>
#include <sched.h>

#include <utility>

namespace Quandrel::WorkerThread {

void Begin(std::string name) {
    ThreadName::Set(std::move(name));
    // The batch policy keeps a thread's fair share of the processor but never lets its waking take a core from the thread
    // running there. The idle policy would also keep it off a busy core at the tick, but on a machine busy with other
    // programs it would starve the sound, the saves and the pictures that the main thread waits for. Where the system
    // refuses, the thread runs as any other.
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
}

} // namespace Quandrel::WorkerThread
