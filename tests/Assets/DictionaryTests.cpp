/*
 * Checks that the ten dictionaries hold the same ids as en-US and that translations keep the
 * markup of the English text.
 */
#include "Assets/Texts.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace Quandrel::Assets {

namespace {

/// What the code relies on in a text, in no particular order.
std::multiset<std::string> MarkupOf(const std::string& text) {
    // A placeholder must start with a digit: "{0}" counts, "{name}" does not. Translations may
    // reorder markup, but the multiset still notices a tag that is dropped or doubled.
    static const std::regex markup(R"(\{\d[^}]*\}|<[^>]+>|\*)");
    return {std::sregex_token_iterator(text.begin(), text.end(), markup), std::sregex_token_iterator()};
}

TEST(Dictionaries, AllTenAgreeInIdsPlaceholdersAndTags) {
    const auto dictionaries = ReadDictionaries({.Root = ".", .Cache = Cache({})});
    const Dictionary& english = dictionaries.at("en-US");
    EXPECT_EQ(dictionaries.size(), 10U);

    for (const auto& [locale, dictionary] : dictionaries) {
        // The loop below finds only missing ids; equal sizes rule out extra ones.
        EXPECT_EQ(dictionary.size(), english.size()) << locale;
        for (const auto& [id, text] : english) {
            const auto translation = dictionary.find(id);
            if (translation == dictionary.end()) {
                ADD_FAILURE() << locale << " lacks " << id;
            } else {
                EXPECT_EQ(MarkupOf(translation->second), MarkupOf(text)) << locale << ' ' << id;
            }
        }
    }
}

} // namespace

} // namespace Quandrel::Assets
