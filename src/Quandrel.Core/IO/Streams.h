#pragma once

#include "Quandrel.Core/Text/Bytes.h"

#include <iosfwd>

/// Binary reading and writing; integers go least significant byte first. Reading past the end throws FormatException.
namespace Quandrel::StreamExtensions {

/// From the current position to the end.
Bytes ReadAll(std::istream& stream);
Bytes ReadBytes(std::istream& stream, std::size_t length);
int ReadInt32(std::istream& stream);
void Write(std::ostream& stream, int value);

} // namespace Quandrel::StreamExtensions
