/*
 * Turns an analytics parameter into log text, whichever type its value holds.
 */
#include "Application/Analytics/AnalyticsAdapters.h"

#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Values/Overloaded.h"

namespace Quandrel::Games::Vtx {

std::string AnalyticsParameter::ToString() const {
    // The text overload also covers an absent text, which prints as nothing.
    const auto write = Overloaded{
        [](const Text& text) { return text.value_or(""); },
        [](const auto& number) { return FormatInvariant("{0}", number); },
    };
    return Name + ": " + std::visit(write, Value);
}

} // namespace Quandrel::Games::Vtx
