#pragma once

#include "Quandrel.Core/Text/Culture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quandrel {

// A number format is empty (the shortest exact form), one of the letters N (grouped), F (fixed), P (percent), D (padded),
// X (hexadecimal) and G with an optional precision, or a picture such as "00", "0.#", "#,0" or "+#;-#;".
// Halves round away from zero, as a reader expects of a displayed number.

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);
std::string FormatNumber(double value, std::string_view format, const Culture& culture);

} // namespace Quandrel
