#include "Engine/Platform/ContentReport.h"

#include <utility>

namespace Quandrel::Engine {

namespace {

ContentReport& Gathered() {
    static ContentReport report;
    return report;
}

} // namespace

void ContentReport::AddMissing(std::string what) {
    Gathered().Missing.insert(std::move(what));
}

void ContentReport::AddOverflow(std::string what) {
    Gathered().Overflows.insert(std::move(what));
}

ContentReport ContentReport::Take() {
    return std::exchange(Gathered(), {});
}

} // namespace Quandrel::Engine
