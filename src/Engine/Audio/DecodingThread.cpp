#include "Engine/Audio/DecodingThread.h"

#include "Quandrel.Core/Threading/OrderedWriter.h"

#include <utility>

namespace Quandrel::Engine::DecodingThread {

void Post(std::function<void()> job) {
    // Never destroyed, so that a sound let go late in the program's end can still hand over what it held.
    static auto* const thread = new OrderedWriter("SoundDecoding");
    thread->Post(std::move(job));
}

} // namespace Quandrel::Engine::DecodingThread
