/*
 * Moves raw bytes in and out of standard streams, with ReadInt32 leaving the check for missing
 * data to ReadBytes.
 */
#include "Quandrel.Core/IO/Streams.h"

#include "Quandrel.Core/Text/Format.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

namespace Quandrel::StreamExtensions {

Bytes ReadAll(std::istream& stream) {
    // Buffer iterators skip no white space, so binary data arrives whole.
    return {std::istreambuf_iterator(stream), {}};
}

Bytes ReadBytes(std::istream& stream, std::size_t length) {
    Bytes bytes(length);
    // A short read also fails the stream, so a partly filled result is never returned.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw FormatException(Format("Stream has insufficient data remaining to read {0} bytes.", length));
    }
    return bytes;
}

int ReadInt32(std::istream& stream) {
    int value = 0;
    std::memcpy(&value, ReadBytes(stream, sizeof value).data(), sizeof value);
    return value;
}

void Write(std::ostream& stream, int value) {
    std::ranges::copy(GetBytes(value), std::ostreambuf_iterator(stream));
}

} // namespace Quandrel::StreamExtensions
