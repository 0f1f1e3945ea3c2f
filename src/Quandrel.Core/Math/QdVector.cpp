/*
 * Holds the parsing, measuring, comparing and text output of the three vector types. Lengths go
 * through SumOfSquares, which works in double, and both Parse methods share one pattern builder
 * that differs only in the number of components. The two-component types borrow QdVector3's rough
 * comparison by filling the missing axis with the same value on both sides.
 */
#include "Quandrel.Core/Math/QdVector.h"

#include "Quandrel.Core/Text/FormatException.h"
#include "Quandrel.Core/Text/NumberFormat.h"
#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"

#include <cmath>
#include <vector>

namespace Quandrel {

namespace {

// Taking doubles keeps the squares in range: a component of 1e20 squares to 1e40, too large for a
// float, yet the length still fits one.
double SumOfSquares(double a, double b, double c = 0) {
    return a * a + b * b + c * c;
}

// The NaN case is needed because NaN never equals itself under ==. Zero and negative zero count as
// the same.
bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

std::vector<float> ParseComponents(std::string_view text, std::size_t count, const std::string& typeName) {
    if (text.empty()) {
        throw std::invalid_argument("No value provided to parse string into " + typeName + ".");
    }

    // One capturing group per component; the inner groups do not capture, so group numbers match
    // component numbers. An exponent is read only after a fraction and with a sign, as in 1.5E-05.
    const std::vector<std::string> numbers(count, R"((-?\d+(?:\.\d+(?:E[+-]\d+)?)?))");
    // Spaces may follow a comma but not precede it, and each parenthesis is optional on its own.
    const auto match = Regex(R"(^\s*\(?)" + Join(", *", numbers) + R"(\)?\s*$)").Match(text);
    if (!match) {
        throw FormatException("Unable to parse string into " + typeName + ".");
    }

    std::vector<float> components;
    // Group 0 is the whole match, so the components start at 1.
    for (std::size_t group = 1; group <= count; ++group) {
        components.push_back(SafeParseToFloat(match->at(group)));
    }
    return components;
}

} // namespace

std::string FormatComponents(std::initializer_list<float> components, std::string_view format, const Culture& culture) {
    std::vector<std::string> texts;
    for (const float component : components) {
        // The culture reaches only the numbers; the separator and parentheses stay fixed.
        texts.push_back(FormatNumber(component, format.empty() ? "F3" : format, culture));
    }
    return "(" + Join(", ", texts) + ")";
}

QdVector3 QdVector3::Parse(std::string_view text) {
    const auto components = ParseComponents(text, 3, "QdVector3");
    return {components[0], components[1], components[2]};
}

float QdVector3::SqrMagnitude() const {
    return static_cast<float>(SumOfSquares(x, y, z));
}

float QdVector3::Magnitude() const {
    return static_cast<float>(std::sqrt(SumOfSquares(x, y, z)));
}

float QdVector3::HorizontalMagnitude() const {
    // Leaves out y: (3, 100, 4) gives 5.
    return static_cast<float>(std::sqrt(SumOfSquares(x, z)));
}

QdVector3 QdVector3::Normalize() const {
    const float length = Magnitude();
    // The limit avoids dividing by a length near zero. A NaN length fails the comparison as well
    // and gives zero.
    return length > 0.00001f ? *this / length : zero;
}

bool QdVector3::RoughlyEquals(QdVector3 other, int precision) const {
    // The qualification is needed because the member of the same name hides the free function.
    return Quandrel::RoughlyEquals(x, other.x, precision) && Quandrel::RoughlyEquals(y, other.y, precision) &&
           Quandrel::RoughlyEquals(z, other.z, precision);
}

std::string QdVector3::ToString(std::string_view format, const Culture& culture) const {
    return FormatComponents({x, y, z}, format, culture);
}

bool QdVector3::operator==(const QdVector3& other) const {
    return SameFloat(x, other.x) && SameFloat(y, other.y) && SameFloat(z, other.z);
}

bool QdVector2::RoughlyEquals(QdVector2 other, int precision) const {
    return ToQdVector3().RoughlyEquals(other.ToQdVector3(), precision);
}

std::string QdVector2::ToString(std::string_view format, const Culture& culture) const {
    return FormatComponents({x, y}, format, culture);
}

QdVectorXZ QdVectorXZ::Parse(std::string_view text) {
    const auto components = ParseComponents(text, 2, "QdVectorXZ");
    // The second number is z, not y.
    return {components[0], components[1]};
}

bool QdVectorXZ::RoughlyEquals(QdVectorXZ other, int precision) const {
    return ToQdVector3().RoughlyEquals(other.ToQdVector3(), precision);
}

std::string QdVectorXZ::ToString(std::string_view format, const Culture& culture) const {
    return FormatComponents({x, z}, format, culture);
}

} // namespace Quandrel
