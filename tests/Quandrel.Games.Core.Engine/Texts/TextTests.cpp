/*
 * Checks how a text is split and how a provider finds, formats and switches texts, using real JSON
 * files in a temporary folder. English is the complete language, French has gaps that fall back to
 * it, and German is malformed so that reading it fails; tests add Italian or rewrite French as
 * they need. The resource root is shared by the whole process, so the fixture sets it before
 * making a provider and puts it back afterwards. Tests that read ahead also run a main loop,
 * because that work finishes off the calling path.
 */
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"
#include "Quandrel.Games.Core.Engine/Texts/TextsReadAhead.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace Quandrel::Games {

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Text, SplitsIntoLinesThatKeepItsIdentity) {
    const Text text("a\nb\nç\nd", "some.id", "fr-FR");

    // Two lines keep everything after the first break in the second part, whereas three lines drop
    // what follows the third, here the d. Missing lines come back as the empty text. The parts
    // equal texts made without an ID, so equality does not look at the ID.
    EXPECT_THAT(text.SplitToTwoLines(), Pair(Text("a"), Text("b\nç\nd")));
    EXPECT_THAT(Text("a").SplitToTwoLines(), Pair(Text("a"), Text::Empty));
    EXPECT_THAT(text.SplitToThreeLines(), ElementsAre(Text("a"), Text("b"), Text("ç")));
    EXPECT_THAT(Text("a\nb").SplitToThreeLines(), ElementsAre(Text("a"), Text("b"), Text::Empty));
    EXPECT_EQ(text.SplitToTwoLines().second.Id(), "some.id");
    EXPECT_FALSE(text.Split("\n").at(0).Id());
    // Length and index count characters, not bytes: ç takes two bytes in UTF-8 but is one of the
    // seven.
    EXPECT_EQ(text.Length(), 7);
    EXPECT_EQ(text[4], "ç");
}

class TextProviderTest : public testing::Test {
protected:
    // The files and the root must be in place before the provider is made, since it reads its
    // language while being constructed. Taking the report first empties it, so a test sees just
    // the texts that it missed itself.
    TextProviderTest() {
        std::filesystem::create_directory(folder.Path() / "Text");
        std::ofstream(folder.Path() / "Text/en-US.json")
            << R"({"play": "Play", "wins": "{0} wins", "broken": "{0} {", "tip.1": "Aim",
            "general.time.hours": "{0}h", "general.time.hours_minutes": "{0}h {1}m", "general.time.min": "{0} min"})";
        // Each entry is a case of its own: of two equal keys the last wins, a blank or null text
        // counts as absent and falls back to English, and a number is read as its digits.
        std::ofstream(folder.Path() / "Text/fr-FR.json")
            << R"({"play": "Jeu", "play": "Jouer", "wins": " ", "broken": null, "count": 3})";
        std::ofstream(folder.Path() / "Text/de-DE.json") << R"({"play": )";
        Engine::Resources::SetRoot(folder.Path());
        Engine::ContentReport::Take();
        texts = Make<TextProvider>("fr-FR");
    }

    ~TextProviderTest() override { Engine::Resources::SetRoot(originalRoot); }

    // Initialised before the constructor's body changes the root, so it holds the earlier value.
    // The destructor's body restores that before the folder member is destroyed.
    std::filesystem::path originalRoot = Engine::Resources::Root();
    Testing::TemporaryFolder folder;
    Testing::LogCapture log;
    Ref<TextProvider> texts;
};

TEST_F(TextProviderTest, FallsBackToEnglishThenToAMarker) {
    EXPECT_EQ(texts->Get("play"), "Jouer");
    EXPECT_EQ(texts->Get("count"), "3");
    EXPECT_EQ(texts->Format("wins", 4), "4 wins");
    EXPECT_EQ(texts->Format("wins", 4).Language(), "en-US");
    // TryGetRandom looks in the current language alone, and French has no tips; GetRandom goes on
    // to English.
    EXPECT_FALSE(texts->TryGetRandom(R"(tip\.\d+)"));
    EXPECT_EQ(texts->GetRandom(R"(tip\.\d+)"), "Aim");

    // IDs are case-sensitive, so this misses in both languages. The miss yields the marker, one
    // log message and one entry in the content report, whereas the throwing variant yields no
    // marker.
    EXPECT_EQ(texts->Get("Play"), "oops!");
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to find text with ID: Play"));
    EXPECT_THAT(Engine::ContentReport::Take().Missing, ElementsAre("text Play"));
    EXPECT_THROW(texts->Get_WithException("Play"), QdException);
}

TEST_F(TextProviderTest, ARandomTextComesFromTheLanguageOfTheMoment) {
    // The same pattern is used in every language here, so matches remembered from one language
    // would show up in the next.
    const std::string tips = R"(tip\.\d+)";
    EXPECT_FALSE(texts->TryGetRandom(tips));

    std::ofstream(folder.Path() / "Text/it-IT.json") << R"({"tip.1": "Mira", "tip.2": "Colpisci"})";
    texts->ChangeLanguage("it-IT");
    for (int draw = 0; draw < 8; ++draw) {
        EXPECT_THAT(texts->TryGetRandom(tips)->ToString(), testing::AnyOf("Mira", "Colpisci"));
    }

    texts->ChangeLanguage("fr-FR");
    EXPECT_FALSE(texts->TryGetRandom(tips));
    EXPECT_EQ(texts->GetRandom(tips), "Aim");
}

TEST_F(TextProviderTest, AnAnchoredPatternFindsWhatASearchOfEveryIdWould) {
    std::ofstream(folder.Path() / "Text/it-IT.json") << R"({"ac.1": "ac", "a.b.1": "ab", "x.tip.2": "x", "tip.2": "t",
        "y.2": "y", "q.9": "q", "z.3": "z", "ab.9": "b", "a.b2.1": "b2", "tip.3x": "3x"})";
    // The IDs are near misses of one another. In the first pattern the b is optional, so the fixed
    // lead is just "a"; taking "ab" would lose ac.1.
    texts->ChangeLanguage("it-IT");

    // Each finds one id, so that a lead taken too far, which would lose it, or not far enough shows.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(^ab?c\.1)", "ac"},   {R"(^a\.b\.\d)", "ab"},  {R"(^tip\.2)", "t"},   {R"(^(x|y)\.2)", "y"},
        {R"(^x\.u|^q\.9)", "q"}, {R"(^a*z\.3)", "z"},     {R"(b\.9)", "b"},      {R"(^a\.x?b2\.1)", "b2"},
        {R"(^tip\.3\w)", "3x"},  {R"(^a\.b\d\.1)", "b2"}, {R"(^x\.tip\.)", "x"}, {R"(^ab\.9$)", "b"},
    };
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(texts->TryGetRandom(pattern).value_or(Text("none")).ToString(), text) << pattern;
    }
    EXPECT_FALSE(texts->TryGetRandom(R"(^tip\.1)"));

    // Numbered texts, whose lead only a digit may follow.
    EXPECT_THAT(texts->GetAll(R"(^a\.b\d+)"), ElementsAre("b2"));
    // Without a closing $ the pattern need not reach the end of the ID, so tip.3x matches as well
    // as tip.2.
    EXPECT_THAT(texts->GetAll(R"(^tip\.\d)"), ElementsAre("t", "3x"));
    EXPECT_THAT(texts->GetAll(R"(^a\.\d+)"), ElementsAre());
}

// A malformed file and an absent one both throw, and the provider goes on serving the language it
// had.
TEST_F(TextProviderTest, KeepsItsLanguageWhenAnotherCannotBeRead) {
    EXPECT_THAT([&] { texts->ChangeLanguage("de-DE"); },
                testing::ThrowsMessage<QdException>("Unable to change language from fr-FR to de-DE."));
    EXPECT_THROW(texts->ChangeLanguage("it-IT"), QdException);
    EXPECT_EQ(texts->Get("play"), "Jouer");

    texts->ChangeLanguage("en-US");
    EXPECT_EQ(texts->Get("play"), "Play");
}

TEST_F(TextProviderTest, TakesUpALanguageReadAheadOffTheMainThread) {
    Testing::MainLoop loop;
    std::ofstream(folder.Path() / "Text/it-IT.json") << R"({"play": "Gioca"})";
    const Task<> read = texts->PrepareLanguage("it-IT");
    const Task<> unreadable = texts->PrepareLanguage("de-DE");
    EXPECT_FALSE(read.IsCompleted());
    loop.RunAfterWork(QdTime::Ms(10));
    EXPECT_TRUE(read.IsCompletedSuccessfully());
    EXPECT_TRUE(unreadable.IsFaulted());
    // Preparing a language does not switch to it; French is still served until ChangeLanguage is
    // called.
    EXPECT_EQ(texts->Get("play"), "Jouer");

    // The change reads nothing itself, and a later one to the same language reads it again.
    std::filesystem::remove(folder.Path() / "Text/it-IT.json");
    texts->ChangeLanguage("it-IT");
    EXPECT_EQ(texts->Get("play"), "Gioca");
    EXPECT_EQ(texts->Get("play").Language(), "it-IT");
    texts->ChangeLanguage("fr-FR");
    // Prepared texts are used up by one change. This one has to read the file, which is gone, so
    // it throws and French stays.
    EXPECT_THROW(texts->ChangeLanguage("it-IT"), QdException);
    EXPECT_EQ(texts->Get("play"), "Jouer");
    loop.RunAfterWork(QdTime::Ms(10));
}

TEST_F(TextProviderTest, TakesTextsReadAheadOnlyForTheirLanguage) {
    Testing::MainLoop loop;
    const auto readAhead = [&](std::string language) {
        const Task<> read = TextsReadAhead::Start(std::move(language));
        loop.RunAfterWork(QdTime::Ms(10));
        return read;
    };
    EXPECT_TRUE(readAhead("fr-FR").IsCompletedSuccessfully());
    // Rewritten after the read ahead, so the file and the texts held in memory differ. "Jouer"
    // then proves that the provider took the texts read ahead, and "Rejouer" below that it went to
    // the file.
    std::ofstream(folder.Path() / "Text/fr-FR.json") << R"({"play": "Rejouer"})";
    const auto early = Make<TextProvider>("fr-FR");
    EXPECT_EQ(early->Get("play"), "Jouer");
    EXPECT_EQ(early->Get("wins"), "{0} wins");

    // Another language reads for itself, and what was read ahead is gone.
    readAhead("fr-FR");
    EXPECT_EQ(Make<TextProvider>("en-US")->Get("play"), "Play");
    EXPECT_EQ(Make<TextProvider>("fr-FR")->Get("play"), "Rejouer");

    // So does one made while its read is still going.
    std::ofstream(folder.Path() / "Text/fr-FR.json") << R"({"play": "Jouer"})";
    const Task<> unfinished = TextsReadAhead::Start("fr-FR");
    std::ofstream(folder.Path() / "Text/fr-FR.json") << R"({"play": "Rejouer"})";
    EXPECT_FALSE(unfinished.IsCompleted());
    EXPECT_EQ(Make<TextProvider>("fr-FR")->Get("play"), "Rejouer");
    loop.RunAfterWork(QdTime::Ms(10));

    EXPECT_TRUE(readAhead("de-DE").IsFaulted());
    // The message names en-US because a new provider starts from English before it changes to the
    // language asked for.
    EXPECT_THAT([] { Make<TextProvider>("de-DE"); },
                testing::ThrowsMessage<QdException>("Unable to change language from en-US to de-DE."));
    loop.RunAfterWork(QdTime::Ms(10));
}

TEST_F(TextProviderTest, LogsPlaceholdersThatDoNotMatch) {
    EXPECT_TRUE(TextProvider::ValidateFormatting("{1} {0}", 2));
    // Just {0} and {1} count here: the doubled braces do not hide the 0, and {x}, {} and the lone
    // brace are passed over. A placeholder with a format, as in {0:N0}, is not counted either.
    EXPECT_TRUE(TextProvider::ValidateFormatting("{{0}}, {x}, {} and {1}{", 2));
    // Fails without a log message, unlike the calls below. The duplicate case logs two, one for
    // the repeated 0 and one for the absent 1.
    EXPECT_FALSE(TextProvider::ValidateFormatting("none", 0));
    EXPECT_FALSE(TextProvider::ValidateFormatting("{0:N0}", 1));
    EXPECT_FALSE(TextProvider::ValidateFormatting("{0}", 0));
    EXPECT_FALSE(TextProvider::ValidateFormatting("{0}", 2));
    EXPECT_FALSE(TextProvider::ValidateFormatting("{0} {0}", 2));
    EXPECT_EQ(texts->Format("broken", 1), "{0} {");

    EXPECT_THAT(log.Messages(),
                ElementsAre("No placeholders, 1 args.", "1 placeholder(s), empty args.", "1 placeholder(s), 2 args.",
                            "Duplicate placeholder for index: 0 (2)", "No placeholder at index: 1", "Unable to format text."));
    EXPECT_THROW(texts->Format_WithException("broken", 1), FormatException);
    EXPECT_THROW(texts->Format_WithException("play"), QdException);
}

TEST_F(TextProviderTest, FormatsPricesAndDurations) {
    EXPECT_EQ(texts->FormatMoney(Money{.CcyCode = "JPY", .Value = Decimal::From(1200)}, "play"), "¥1,200");
    // A code in lower case is not taken for a known currency, so the amount is followed by the
    // code as given. With no price at all, the text of the ID passed second is shown.
    EXPECT_EQ(texts->FormatMoney(Money{.CcyCode = "usd", .Value = Decimal::From(12.99)}, "play"), "12.99 usd");
    EXPECT_EQ(texts->FormatMoney(std::nullopt, "play"), "Jouer");
    // Minutes are padded to two digits, and 2.5 hours go up to 3. French has none of these
    // patterns, so they come from English.
    EXPECT_EQ(texts->FormatTime_HoursMinutes(3, 5), "3h 05m");
    EXPECT_EQ(texts->FormatTime_Hours(2.5), "3h");
    EXPECT_EQ(texts->FormatTime_Mins(1), "1 min");
}

} // namespace

} // namespace Quandrel::Games
