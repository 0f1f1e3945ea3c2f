#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"

#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games {

/// A stream buffer that hands over what it has collected whenever a write ends with a line feed.
class LineTextWriter final : public std::streambuf {
public:
    explicit LineTextWriter(Callback<void(const std::string&)> writeToEngine) : writeToEngine(std::move(writeToEngine)) {}

    void Write(std::string_view text) {
        buffer += text;
        if (text.ends_with('\n')) {
            Flush();
        }
    }

    /// Also when nothing has been collected.
    void Flush() { writeToEngine(std::exchange(buffer, {})); }

private:
    int_type overflow(int_type character) override {
        if (character != traits_type::eof()) {
            Write(std::string(1, traits_type::to_char_type(character)));
        }
        return traits_type::not_eof(character);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        Write({text, static_cast<std::size_t>(count)});
        return count;
    }

    Callback<void(const std::string&)> writeToEngine;
    std::string buffer;
};

} // namespace Quandrel::Games
