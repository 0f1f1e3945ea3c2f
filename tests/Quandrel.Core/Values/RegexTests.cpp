/*
 * Runs a table of patterns against texts, then checks case folding by option and a captured group.
 * IsMatch searches the whole text, so only ^ and $ tie a row to an end.
 */
#include "Quandrel.Core/Text/Regex.h"

#include <gtest/gtest.h>

namespace Quandrel {
namespace {

// A pattern's leading characters rule texts out before it is searched for; none of these may be ruled out wrongly.
TEST(Regex, FindsWhatThePatternMatchesWhereverItsLeadingCharactersMayBeLeftOutOrVary) {
    struct Row {
        const char* Pattern;
        const char* Text;
        bool Matches;
    };
    // In ab*c, ab?c and ab{0,2}c the b may be missing, so only the a is sure to lead, and in
    // abc|xyz not even that. An escaped point is a literal character, but \d is not a literal d.
    const Row rows[] = {
        {R"(meta\.banter\.ace\.\d+)", "meta.banter.ace.12", true},
        {R"(meta\.banter\.ace\.\d+)", "x.meta.banter.ace.3", true},
        {R"(meta\.banter\.ace\.\d+)", "meta.banter.aces.3", false},
        {R"(meta\.banter\.ace\.\d+)", "meta-banter.ace.3", false},
        {"ab*c", "ac", true},
        {"ab?c", "ac", true},
        {"ab{0,2}c", "ac", true},
        {"ab+c", "abbc", true},
        {R"(a\.*b)", "ab", true},
        {"abc|xyz", "xyz", true},
        {"ab(c|d)", "abd", true},
        {"^abc", "abcd", true},
        {"^abc", "zabc", false},
        {"abc$", "zabc", true},
        {R"(a\\b)", R"(a\b)", true},
        {R"(a\db)", "a5b", true},
        {"a.c", "abc", true},
        {"[ab]c", "bc", true},
        {"(?i)abc", "ABC", true},
        {"", "anything", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Regex(row.Pattern).IsMatch(row.Text), row.Matches) << row.Pattern << " in " << row.Text;
    }
    EXPECT_TRUE(Regex("abc", RegexOptions::IgnoreCase).IsMatch("xABCx"));
    // Group 0 is the whole match, id.42, and group 1 the digits alone.
    EXPECT_EQ(Regex(R"(id\.(\d+))").Match("an id.42")->at(1), "42");
}

} // namespace
} // namespace Quandrel
