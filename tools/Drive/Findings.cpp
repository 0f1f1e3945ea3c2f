/*
 * Gathers what a run turns up and hands it out as JSON. Log entries add to the errors, while costs
 * and screens are kept until they are taken. Take reports and empties all of it, TakeFlaws only
 * the errors and the content report, and CostsByScreen leaves everything in place.
 */
#include "Drive/Findings.h"

#include "Engine/Platform/ContentReport.h"
#include "Engine/Runtime.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"

#include <unistd.h>

#include <fstream>
#include <utility>

namespace Quandrel::Games::Vtx::Drive {

namespace {

Json ToArray(const auto& texts) {
    return Json::Array({texts.begin(), texts.end()});
}

long ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The product comes before the shift: 25600 pages of 4096 bytes give 100. If the file cannot
    // be read, the result is 0.
    return residentPages * ::sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

Json Findings::CostsByScreen() const {
    Json answer = Json::Object();
    for (const auto& [screen, itsCosts] : costs) {
        // Take clears the costs but keeps the screens' entries, so those without frames since then
        // are skipped.
        if (itsCosts.Frames() > 0) {
            answer.Set(screen, itsCosts.Summary());
        }
    }
    return answer;
}

std::vector<std::string> Findings::TakeScreens() {
    std::vector<std::string> names;
    names.reserve(screens.size());
    for (const std::type_info* screen : screens) {
        names.push_back(ShortNameOf(*screen));
    }
    screens.clear();
    return names;
}

Json Findings::Take() {
    // Summed up before the clearing below, which would leave nothing to report.
    Json stats = allCosts.Summary();
    allCosts.Clear();
    for (auto& [screen, itsCosts] : costs) {
        itsCosts.Clear();
    }

    stats.Set("liveObjects", Object::LiveCount());
    stats.Set("residentMb", ResidentMegabytes());
    // Asking first allows stats to be taken while there is no runtime.
    stats.Set("shaderPrograms", Engine::Runtime::Exists() ? Engine::Runtime::Current().ShaderPrograms() : 0);
    stats.Set("screens", ToArray(TakeScreens()));

    const Json flaws = TakeFlaws();
    for (const auto& [name, list] : flaws.Members()) {
        stats.Set(name, list);
    }
    return stats;
}

Json Findings::TakeFlaws() {
    const Engine::ContentReport content = Engine::ContentReport::Take();

    // Append writes to the same list under this lock. The exchange leaves an empty list behind, so
    // each error is reported once.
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
        // Adds the exception or failed condition to the text; other arguments get no such
        // addition.
        if (arg.Name == "Exception" || arg.Name == "condition") {
            text += " " + arg.AsString();
        }
    }

    // Taken only now, so the lock is not held while the text is put together.
    const std::scoped_lock lock(errorsMutex);
    errors.push_back(std::move(text));
}

} // namespace Quandrel::Games::Vtx::Drive
