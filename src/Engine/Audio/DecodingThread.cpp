#include "Engine/Audio/DecodingThread.h"

#include "Quandrel.Core/Threading/OrderedWriter.h"

#include <utility>

namespace Quandrel::Engine::DecodingThread {

namespace {

OrderedWriter& Thread() {
    // Never destroyed, so that a sound let go late in the program's end can still hand over what it held.
    static auto* const thread = new OrderedWriter("SoundDecoding");
    return *thread;
}

} // namespace

void Post(std::function<void()> job) {
    Thread().Post(std::move(job));
}

void PostAfterFrame(std::function<void()> job) {
    Thread().PostAfterFrame(std::move(job));
}

void HandOver() {
    Thread().HandOver();
}

bool IsHandOverDue() {
    return Thread().IsHandOverDue();
}

} // namespace Quandrel::Engine::DecodingThread
