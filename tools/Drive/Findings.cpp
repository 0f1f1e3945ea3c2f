#include "Drive/Findings.h"

#include "Engine/Platform/ContentReport.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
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

Json CostsOf(std::vector<Engine::FrameStats> frames) {
    std::ranges::sort(frames, {}, &Engine::FrameStats::CpuMilliseconds);
    return Json::Object({
        {"frames", frames.size()},
        {"frameMsP50", Percentile(frames, 0.5)},
        {"frameMsP99", Percentile(frames, 0.99)},
        {"frameMsMax", Percentile(frames, 1)},
        {"drawCallsMax", frames.empty() ? 0 : std::ranges::max(frames, {}, &Engine::FrameStats::DrawCalls).DrawCalls},
    });
}

long ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

Json Findings::CostsByScreen() const {
    Json costs = Json::Object();
    for (const auto& [screen, itsFrames] : frames) {
        costs.Set(screen, CostsOf(itsFrames));
    }
    return costs;
}

Json Findings::Take() {
    std::vector<Engine::FrameStats> allFrames;
    for (const auto& [screen, itsFrames] : std::exchange(frames, {})) {
        allFrames.insert(allFrames.end(), itsFrames.begin(), itsFrames.end());
    }

    Json stats = CostsOf(std::move(allFrames));
    stats.Set("liveObjects", Object::LiveCount());
    stats.Set("residentMb", ResidentMegabytes());
    stats.Set("screens", ToArray(TakeScreens()));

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
