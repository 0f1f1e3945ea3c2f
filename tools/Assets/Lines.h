#pragma once

#include "Assets/Files.h"
#include "Assets/Strings.h"

#include <map>
#include <string>
#include <vector>

namespace Quandrel::Assets {

/// One statement of a manifest, split into words.
struct Line {
    Assets::Place Place;
    Assets::Words Words;

    [[noreturn]] void Fail(std::string_view message) const { throw SourceError(Place, message); }
};

/// Splits at spaces outside double quotes, up to a word that starts with #.
Words SplitWords(std::string_view text);

/// The statements of a file, without comments. A line that starts with a space continues the one before it.
std::vector<Line> ReadLines(const Path& file);

/// Turns a line that stands for a family into one line for each member.
class Families {
public:
    /// Declares a list. An item is one word, or several columns separated by colons.
    void Declare(const std::string& name, const Words& items);

    /// Repeats the lines for every item of each list that the first of them names, as {List} or {List.2}.
    std::vector<std::vector<Line>> ExpandBlock(const std::vector<Line>& block) const;

    /// Repeats the line for its named lists, then for its {a,b,c} groups, which advance together.
    /// Last, a word with an [a,b,c] group becomes one word for each.
    std::vector<Line> Expand(const Line& line) const;

private:
    std::map<std::string, std::vector<Words>> lists;
};

} // namespace Quandrel::Assets
