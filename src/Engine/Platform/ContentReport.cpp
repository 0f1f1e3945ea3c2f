/*
 * Gathers reports in one shared record, which `Take` hands over and leaves empty.
 */
#include "Engine/Platform/ContentReport.h"

#include <utility>

namespace Quandrel::Engine {

namespace {

ContentReport& Gathered() {
    static ContentReport report;
    return report;
}

// Counts repeats, which the set drops, and is not reset by `Take`, so two readings can be
// compared.
std::size_t missingReports = 0;

} // namespace

void ContentReport::AddMissing(std::string what) {
    Gathered().Missing.insert(std::move(what));
    ++missingReports;
}

std::size_t ContentReport::MissingReports() {
    return missingReports;
}

void ContentReport::AddOverflow(std::string what) {
    Gathered().Overflows.insert(std::move(what));
}

ContentReport ContentReport::Take() {
    return std::exchange(Gathered(), {});
}

} // namespace Quandrel::Engine
