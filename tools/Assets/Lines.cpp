/*
 * Splits manifest text into lines of words and multiplies the lines that stand for a family.
 * ReadLines joins continued lines; Families then replaces named lists, {a,b} groups and [a,b]
 * groups, in that order. Lists must go first, because braces that remain are read as choices. The
 * declared lists are the only state, and expanding leaves them as they are.
 */
#include "Assets/Lines.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Quandrel::Assets {

namespace {

/// A word taken apart at its first pair of brackets.
struct Group {
    std::string Before;
    std::string Inside;
    std::string After;
};

std::optional<Group> FindGroup(const std::string& word, char opening, char closing) {
    const size_t open = word.find(opening);
    // With no opening bracket this search starts at npos and finds nothing, so one test covers
    // both brackets. "Leaf{A,B}Big" gives "Leaf", "A,B" and "Big".
    const size_t close = word.find(closing, open);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    return Group{word.substr(0, open), word.substr(open + 1, close - open - 1), word.substr(close + 1)};
}

// Puts one item into the line. For a list Tree and the item "Oak:Brown", {Tree} becomes Oak,
// {Tree.2} becomes Brown and {Tree.3} becomes Oak again.
void Substitute(Line& line, const std::string& list, const Words& columns) {
    for (std::string& word : line.Words) {
        if (!word.contains('{')) {
            continue;
        }
        word = ReplaceAll(word, fmt::format("{{{}}}", list), columns.front());
        for (size_t column = 2; column <= 9; ++column) {
            // An item without that column reads the same in it as in its first.
            const std::string& value = column <= columns.size() ? columns[column - 1] : columns.front();
            word = ReplaceAll(word, fmt::format("{{{}.{}}}", list, column), value);
        }
    }
}

// Looks for the name with its closing brace or dot, so that a list Leaf is not found in {LeafBig}.
bool Names(const Line& line, const std::string& list) {
    const std::string whole = "{" + list + "}";
    const std::string column = "{" + list + ".";
    return std::ranges::any_of(line.Words,
                               [&](const std::string& word) { return word.contains(whole) || word.contains(column); });
}

std::vector<Line> ExpandTogether(const Line& line) {
    std::vector<Line> members;
    size_t count = 1;
    // The first group met sets the count while the first copy is being filled, and the loop then
    // runs on to it. "{a,b}-{x,y}" gives "a-x" and "b-y", never "a-y".
    for (size_t member = 0; member < count; ++member) {
        for (std::string& word : members.emplace_back(line).Words) {
            while (const auto group = FindGroup(word, '{', '}')) {
                const Words choices = Split(group->Inside, ',');
                // Braces without a comma can only be a list name that no declaration has replaced.
                if (choices.size() == 1) {
                    line.Fail(fmt::format("there is no list '{}'", group->Inside));
                }
                if (count != 1 && count != choices.size()) {
                    line.Fail("the groups of one line differ in length");
                }
                count = choices.size();
                word = group->Before + choices[member] + group->After;
            }
        }
    }
    return members;
}

// Each call resolves the first group and recurses for the rest, so "[a,b][x,y]" gives ax, ay, bx
// and by.
void Spread(const std::string& word, Words& words) {
    const auto group = FindGroup(word, '[', ']');
    if (!group) {
        words.push_back(word);
        return;
    }
    for (const std::string& choice : Split(group->Inside, ',')) {
        Spread(group->Before + choice + group->After, words);
    }
}

} // namespace

Words SplitWords(std::string_view text) {
    Words words;
    bool quoted = false;
    bool between = true;
    for (const char character : text) {
        if (!quoted && (character == ' ' || character == '\t' || character == '\r')) {
            between = true;
            continue;
        }
        // Only at the start of a word does # open a comment, which keeps "File#id" whole.
        if (between && character == '#') {
            break;
        }

        if (between) {
            words.emplace_back();
        }
        words.back() += character;
        // Quotes stay in the word; they only switch whether spaces split it.
        quoted ^= character == '"';
        between = false;
    }
    return words;
}

std::vector<Line> ReadLines(const Path& file) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& text : Split(ReadFile(file), '\n')) {
        // Blank lines and comments count too, so that places match the file.
        ++number;
        const Words words = SplitWords(text);
        if (words.empty()) {
            continue;
        }

        // Blank lines and comments do not end a statement. A continued statement keeps the place
        // of its first line.
        if (!text.starts_with(' ') || lines.empty()) {
            lines.push_back({{file, number}, {}});
        }
        lines.back().Words.insert(lines.back().Words.end(), words.begin(), words.end());
    }
    return lines;
}

void Families::Declare(const std::string& name, const Words& items) {
    // Declaring a name again replaces the earlier list.
    auto& list = lists[name] = {};
    for (const std::string& item : items) {
        list.push_back(Split(item, ':'));
    }
}

std::vector<std::vector<Line>> Families::ExpandBlock(const std::vector<Line>& block) const {
    std::vector<std::vector<Line>> blocks{block};
    // Only the first line decides. Lists named just in later lines are left for Expand.
    if (std::ranges::none_of(block.front().Words, [](const std::string& word) { return word.contains('{'); })) {
        return blocks;
    }

    // Lists multiply: two of them with 2 and 3 items turn one block into 6, and the list whose
    // name sorts last varies fastest.
    for (const auto& [name, items] : lists) {
        if (!Names(block.front(), name)) {
            continue;
        }

        std::vector<std::vector<Line>> repeated;
        for (const auto& original : blocks) {
            for (const Words& columns : items) {
                for (Line& line : repeated.emplace_back(original)) {
                    Substitute(line, name, columns);
                }
            }
        }
        blocks = std::move(repeated);
    }
    return blocks;
}

std::vector<Line> Families::Expand(const Line& line) const {
    std::vector<Line> members;
    for (const auto& block : ExpandBlock({line})) {
        for (const Line& member : ExpandTogether(block.front())) {
            // Members keep the place of the line they came from, so errors point at the source.
            Words& words = members.emplace_back(line.Place).Words;
            for (const std::string& word : member.Words) {
                Spread(word, words);
            }
        }
    }
    return members;
}

} // namespace Quandrel::Assets
