/*
 * Searches and rewrites text with Boost expressions behind an interface that shows none of Boost.
 * The constructor compiles the pattern once, together with a literal that matching texts must
 * hold, and copies of a Regex share that constant state. Match tries the literal first and the
 * expression after it, whereas Matches and both Replace overloads go straight to the expression.
 */
#include "Quandrel.Core/Text/Regex.h"

#include "Quandrel.Core/Text/FormatException.h"

#include <boost/regex.hpp>

#include <cctype>

namespace Quandrel {

namespace {

Regex::Groups GroupsOf(const boost::cmatch& match) {
    return {match.begin(), match.end()};
}

template <class Formatter>
std::string ReplaceMatches(std::string_view text, const boost::regex& expression, const Formatter& formatter) {
    std::string result;
    // A callable's result goes in as it is, while a string has its "$" references expanded.
    boost::regex_replace(std::back_inserter(result), text.begin(), text.end(), expression, formatter);
    return result;
}

bool IsQuantifier(char character) {
    return character == '*' || character == '+' || character == '?' || character == '{';
}

/// The characters that every text the pattern matches holds in a row: those it begins with, up to its first special
/// character, less one that a quantifier may leave out. Empty where alternatives could match without them.
std::string RequiredLiteral(std::string_view pattern) {
    static constexpr std::string_view Special = ".^$*+?()[]{}|\\";
    if (pattern.find('|') != std::string_view::npos) {
        return {};
    }
    std::string literal;
    std::size_t at = pattern.starts_with('^') ? 1 : 0;
    for (; at < pattern.size(); ++at) {
        char character = pattern[at];
        // The backslash goes and the character after it stays, so "\.txt" gives ".txt"; before a
        // letter or digit, as in "\d", the backslash ends the scan.
        if (character == '\\' && at + 1 < pattern.size() && !std::isalnum(static_cast<unsigned char>(pattern[at + 1]))) {
            character = pattern[++at];
        } else if (Special.find(character) != std::string_view::npos) {
            break;
        }
        // "colou?r" gives "colo", as the u may be absent. A plus stops here as well, so "ab+"
        // gives only "a", which is shorter than it could be but still holds.
        if (at + 1 < pattern.size() && IsQuantifier(pattern[at + 1])) {
            break;
        }
        literal += character;
    }
    return literal;
}

} // namespace

struct Regex::Compiled {
    boost::regex Expression;
    std::string Required; ///< A quick test that rules out most texts before the expression is searched for.
};

Regex::Regex(std::string_view pattern, RegexOptions options) {
    auto flags = boost::regex::perl | boost::regex::no_mod_m | boost::regex::no_mod_s;
    if (options == RegexOptions::IgnoreCase) {
        flags |= boost::regex::icase;
    }

    try {
        // The literal is searched for in its exact case, so with IgnoreCase it could reject texts
        // that the expression matches.
        compiled = std::make_shared<Compiled>(boost::regex(pattern.begin(), pattern.end(), flags),
                                              options == RegexOptions::IgnoreCase ? "" : RequiredLiteral(pattern));
    } catch (const boost::regex_error& error) {
        throw FormatException(error.what());
    }
}

std::optional<Regex::Groups> Regex::Match(std::string_view text) const {
    boost::cmatch match;
    // An empty literal is found at once in any text, which leaves the decision to the expression.
    if (text.find(compiled->Required) == std::string_view::npos ||
        !boost::regex_search(text.begin(), text.end(), match, compiled->Expression)) {
        return std::nullopt;
    }
    return GroupsOf(match);
}

std::vector<Regex::Groups> Regex::Matches(std::string_view text) const {
    std::vector<Groups> matches;
    for (boost::cregex_iterator match(text.begin(), text.end(), compiled->Expression), end; match != end; ++match) {
        matches.push_back(GroupsOf(*match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return ReplaceMatches(text, compiled->Expression, std::string(replacement));
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const Groups&)>& evaluator) const {
    return ReplaceMatches(text, compiled->Expression, [&](const boost::cmatch& match) { return evaluator(GroupsOf(match)); });
}

} // namespace Quandrel
