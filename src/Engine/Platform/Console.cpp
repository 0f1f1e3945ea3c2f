/*
 * Writes each entry to the standard error stream first, then hands it to the listener, if one is
 * set.
 */
#include "Engine/Platform/Console.h"

#include "Quandrel.Core/Errors/Exceptions.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Quandrel::Engine::Console {

namespace {

std::mutex listenerLock;
Listener currentListener;
thread_local bool isInListener = false;

// The copy lets the listener run without the lock held, so it can itself call `SetListener`.
Listener CurrentListener() {
    const std::scoped_lock lock(listenerLock);
    return currentListener;
}

} // namespace

void Write(Kind kind, const std::string& message) {
    std::fputs((message + '\n').c_str(), stderr);

    const Listener listener = CurrentListener();
    if (listener && !std::exchange(isInListener, true)) {
        // If the listener throws, `Guard` logs the exception while the flag is still set, so it
        // reaches only the stream.
        Guard([&] { listener(kind, message); });
        isInListener = false;
    }
}

void WriteException(const std::exception_ptr& exception) {
    Write(Kind::Exception, FullTextOf(exception));
}

void SetListener(Listener listener) {
    const std::scoped_lock lock(listenerLock);
    currentListener = std::move(listener);
}

} // namespace Quandrel::Engine::Console
