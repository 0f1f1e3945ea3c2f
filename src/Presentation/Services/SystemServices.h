#pragma once

#include "Application/Platform.h"
#include "Engine/Platform/System.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/Clock.h"

#include <exception>
#include <string>

namespace Quandrel::Games::Vtx {

/// Counts from its creation, which the start-up sees to. It runs on while the app is paused.
class MonotonicClock final : public IMonotonicClock {
public:
    TimeSpan TimeSinceAppStarted() const override { return stopwatch.Elapsed(); }

private:
    Stopwatch stopwatch;
};

/// Opens web pages in the system's browser. A failure is only logged.
class OutsideWorld final : public IOutsideWorld {
public:
    void Open(const std::string& url) override {
        try {
            Engine::System::OpenUrl(url);
        } catch (...) {
            QdLog::Error("Unable to open URL.", {Arg::String("url", url), Arg::Exception(std::current_exception())});
        }
    }
};

} // namespace Quandrel::Games::Vtx
