/*
 * Text helpers for splitting, replacing and reading numbers, all of which return new values and
 * leave their input alone.
 */
#include "Assets/Strings.h"

#include <algorithm>
#include <sstream>

namespace Quandrel::Assets {

// There is at least one piece, even for an empty text, so front() and back() can be used on the
// result.
Words Split(std::string_view text, char separator) {
    Words pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so turning "&" into "&amp;" comes to an end.
    // `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Rewrite(std::string_view text, std::string_view opening, char closing,
                    const std::function<std::string(const std::string&)>& replace) {
    std::string result;
    size_t done = 0;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, done)) {
        const size_t start = at + opening.size();
        result += text.substr(done, start - done);
        // Stops at the closing character, which is then copied with the text that follows. Without
        // one, the rest of the text goes to `replace`.
        done = std::min(text.find(closing, start), text.size());
        result += replace(std::string(text.substr(start, done - start)));
    }

    result += text.substr(done);
    return result;
}

std::vector<double> ParseNumbers(std::string_view text) {
    std::istringstream stream(ReplaceAll(std::string(text), ",", " "));
    std::vector<double> numbers;
    for (double number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    // Reading stops at the end or at the first thing that is no number; "1 2x" therefore gives
    // nothing, not 1 and 2.
    return stream.eof() ? numbers : std::vector<double>{};
}

} // namespace Quandrel::Assets
