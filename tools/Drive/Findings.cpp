#include "Drive/Findings.h"

#include "Engine/Platform/ContentReport.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx::Drive {

namespace {

Json ToArray(const auto& texts) {
    return Json::Array({texts.begin(), texts.end()});
}

/// To the microsecond.
double Percentile(const std::vector<Engine::FrameStats>& sorted, double fraction) {
    if (sorted.empty()) {
        return 0;
    }

    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return std::round(sorted[rank - 1].CpuMilliseconds * 1000) / 1000;
}

} // namespace

Json Findings::Take() {
    auto taken = std::exchange(frames, {});
    std::ranges::sort(taken, {}, &Engine::FrameStats::CpuMilliseconds);

    Json stats = Json::Object({
        {"frames", taken.size()},
        {"frameMsP50", Percentile(taken, 0.5)},
        {"frameMsP99", Percentile(taken, 0.99)},
        {"frameMsMax", Percentile(taken, 1)},
        {"drawCallsMax", taken.empty() ? 0 : std::ranges::max(taken, {}, &Engine::FrameStats::DrawCalls).DrawCalls},
        {"liveObjects", Object::LiveCount()},
        {"screens", ToArray(std::exchange(screens, {}))},
    });
    const Json flaws = TakeFlaws();
    for (const auto& [name, list] : flaws.Members()) {
        stats.Set(name, list);
    }
    return stats;
}

Json Findings::TakeFlaws() {
    const Engine::ContentReport content = Engine::ContentReport::Take();

    const std::scoped_lock lock(errorsMutex);
    return Json::Object({
        {"errors", ToArray(std::exchange(errors, {}))},
        {"missing", ToArray(content.Missing)},
        {"overflows", ToArray(content.Overflows)},
    });
}

void Findings::Append(const LogEntry& entry) {
    std::string text = entry.FilledMessage();
    for (const Arg& arg : entry.Args) {
        if (arg.Name == "Exception" || arg.Name == "condition") {
            text += " " + arg.AsString();
        }
    }

    const std::scoped_lock lock(errorsMutex);
    errors.push_back(std::move(text));
}

} // namespace Quandrel::Games::Vtx::Drive
