#pragma once

#include <exception>
#include <functional>
#include <string>

/// The engine's own log, written to the standard error stream. Any thread may use it.
namespace Quandrel::Engine::Console {

enum class Kind { Message, Warning, Error, Exception };

using Listener = std::function<void(Kind kind, const std::string& message)>;

void Write(Kind kind, const std::string& message);
void WriteException(const std::exception_ptr& exception);

/// Also tells `listener` of each entry, on the thread that writes it, except of those the listener writes itself.
void SetListener(Listener listener);

/// Runs game code from the engine's loop, which an exception must not end.
template <typename Action>
void Guard(Action&& action) {
    try {
        action();
    } catch (...) {
        WriteException(std::current_exception());
    }
}

} // namespace Quandrel::Engine::Console
