/*
 * Packs text into gzip and back with zlib. Compress and Decompress each set up a stream, hand it
 * to a guard that frees zlib's state even when an exception leaves, and let Pump drive deflate or
 * inflate over the input. Copy stands apart and moves bytes between streams unchanged.
 */
#include "Quandrel.Core/Text/StringCompressor.h"

#include "Quandrel.Core/Text/FormatException.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <istream>
#include <iterator>
#include <memory>
#include <new>
#include <ostream>

namespace Quandrel::StringCompressor {

namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr std::size_t BufferLength = 4096;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

int ZlibLevel(CompressionLevel level) {
    if (level == CompressionLevel::Optimal) {
        return Z_BEST_COMPRESSION;
    }
    return level == CompressionLevel::Fastest ? Z_BEST_SPEED : Z_NO_COMPRESSION;
}

/// Runs a compressor or decompressor over the input until its stream ends.
Bytes Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, ByteView input, std::size_t maxLength) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // Growing may move the buffer, so the write position is worked out afresh: after 4096
        // bytes, the buffer becomes 8192 long and writing goes on at 4096.
        output.resize(stream.total_out + BufferLength);
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = BufferLength;
        status = step(&stream, flush);
        // Input that ends too early lands here too, since inflate reports Z_BUF_ERROR once it can
        // make no progress.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw FormatException("The data is not a whole gzip member.");
        }
        // Checked after each step, so the output passes the limit by at most one buffer.
        if (stream.total_out > maxLength) {
            throw FormatException("The gzip member holds too much data.");
        }
    }
    output.resize(stream.total_out);
    return output;
}

} // namespace

Bytes Compress(std::string_view text, CompressionLevel level) {
    z_stream stream{};
    if (deflateInit2(&stream, ZlibLevel(level), Z_DEFLATED, GzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }

    const StreamGuard guard(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, ToUTF8Bytes(text), SIZE_MAX);
}

std::string Decompress(ByteView bytes, std::size_t maxLength) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }

    const StreamGuard guard(&stream, inflateEnd);
    return ToUTF8String(Pump(stream, inflate, Z_NO_FLUSH, bytes, maxLength));
}

void Copy(std::istream& source, std::ostream& destination) {
    std::copy(std::istreambuf_iterator(source), {}, std::ostreambuf_iterator(destination));
}

} // namespace Quandrel::StringCompressor
