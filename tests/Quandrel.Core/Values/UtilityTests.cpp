/*
 * Checks small value helpers by their results: splicing of arrays, searches in sequences, parsing
 * of environment variables, paths and locales. The tests share no fixture and can run in any
 * order. The environment test rewrites one process-wide variable between its checks, so each check
 * belongs to the value set just before it.
 */
#include "Quandrel.Core/Collections/Arrays.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Environment/QdEnv.h"
#include "Quandrel.Core/IO/QdPath.h"
#include "Quandrel.Core/Localisation/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quandrel {
namespace {

using Numbers = std::vector<int>;

TEST(Arrays, AreSplicedWithinTheirBounds) {
    using namespace ArrayExtensions;
    Numbers numbers{1, 2, 3};

    // The element at the index gives way to the whole list: 2 makes room for 8 and 9. An empty
    // list changes nothing, so it does not delete the element.
    EXPECT_EQ(ReplaceAt(numbers, 1, {8, 9}), (Numbers{1, 8, 9, 3}));
    EXPECT_EQ(ReplaceAt(numbers, 1, {}), numbers);
    EXPECT_EQ(Combine(TrimLeft(numbers, 2), Add(TrimRight(numbers, 2), 0)), (Numbers{3, 1, 0}));
    EXPECT_THROW(InsertAt(numbers, 4, {0}), std::invalid_argument);
    EXPECT_THROW(ReplaceAt(numbers, 3, {0}), std::invalid_argument);
    EXPECT_THROW(TrimLeft(numbers, 4), QdInvalidOperationException);
    // Two items from index 2 would need an index 3, which three elements do not have.
    EXPECT_THROW(Update(numbers, 2, {0, 0}), QdInvalidOperationException);
}

TEST(Sequences, AreMappedSearchedAndShuffled) {
    Numbers numbers{1, 5, 3, 7};
    const auto isSmall = [](int number) { return number <= 5; };

    EXPECT_EQ(ToArrayOf(numbers, [](int number, int index) { return number * index; }), (Numbers{0, 5, 6, 21}));
    EXPECT_EQ(TryGetLast(numbers, isSmall), 3);
    EXPECT_EQ(PickRandom(Numbers()), 0);
    EXPECT_TRUE(std::ranges::is_permutation(ToShuffledArray(numbers), numbers));
    // Only the first match goes: 5 and 3 are small as well but stay.
    EXPECT_EQ(TryRemove(numbers, isSmall), 1);
    EXPECT_EQ(numbers, (Numbers{5, 3, 7}));
}

TEST(Environment, AMalformedVariableCountsAsMissing) {
    setenv("SPINZY_TEST_VALUE", "12a", 1);
    // The trailing letter spoils the whole number; 12 is not salvaged from it.
    EXPECT_EQ(QdEnv::GetInt("SPINZY_TEST_VALUE", 5), 5);
    EXPECT_THROW(QdEnv::GetInt("SPINZY_TEST_VALUE"), MissingEnvVarException);

    setenv("SPINZY_TEST_VALUE", "10.0.0.1", 1);
    EXPECT_EQ(QdEnv::GetVersion("SPINZY_TEST_VALUE"), (DottedVersion{10, 0, 0, 1}));
    EXPECT_EQ(QdEnv::GetIpAddress("SPINZY_TEST_VALUE"), "10.0.0.1");

    setenv("SPINZY_TEST_VALUE", "  ", 1);
    EXPECT_EQ(QdEnv::GetString("SPINZY_TEST_VALUE", "not_set"), "not_set");
}

TEST(Paths, AreJoinedAndClimbed) {
    // An absolute part discards what stood before it, and an empty part adds no separator.
    EXPECT_EQ(QdPath::Combine({"a", "/b", "", "c"}), "/b/c");
    EXPECT_EQ(QdPath::GetDirPath("/a/b/"), "/a");
    EXPECT_THROW(QdPath::GetDirPath("/"), QdInvalidOperationException);
}

TEST(Locales, AreFoundByLanguageAndForEnglishByRegion) {
    // The region matters for English alone, and only as a whole: "en-gbr" falls back to US
    // English. Case and the kind of separator make no difference, but an empty region or a
    // trailing newline refuses the text.
    const std::pair<const char*, std::optional<Locale>> rows[] = {
        {"en_GB.UTF-8", Locale::EnglishGB},
        {"EN-gb", Locale::EnglishGB},
        {"en-AU", Locale::EnglishUS},
        {"en", Locale::EnglishUS},
        {"pt-PT", Locale::PortugueseBR},
        {"zh-CN", std::nullopt},
        {"fil", std::nullopt},
        {"", std::nullopt},
        {"en-gbr", Locale::EnglishUS},
        {"de_DE@euro", Locale::German},
        {"fr-", std::nullopt},
        {"fr-FR\n", std::nullopt},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(Locale::TryParse(text), expected) << text;
    }
}

} // namespace
} // namespace Quandrel
