/*
 * Pins the exact wording of coloured names, a countdown and remaining times. Names are compared
 * both as raw markup and as the characters left after parsing it. The formatters return an
 * optional text, which the countdown leaves empty when it has nothing new to show.
 */
#include "Engine/Text/RichText.h"
#include "Presentation/Texts/TimerTextFormatters.h"
#include "Presentation/Texts/VtxStrings.h"

#include <gtest/gtest.h>

namespace Quandrel::Games::Vtx {

namespace {

constexpr Engine::Color Red{1, 0, 0};

TEST(VtxStrings, EverySecondWordOfANameIsColoured) {
    // The blanks at both ends are dropped, and counting starts with an uncoloured word, so only
    // the second of three is tagged.
    EXPECT_EQ(VtxStrings::ColorDelineate(" Big Bad Bob ", Red, " ").ToString(), "Big <color=#FF0000>Bad</color> Bob");
    EXPECT_EQ(VtxStrings::ColorFirstWord("Power Pack", Red).ToString(), "<color=#FF0000>Power</color> Pack");
}

TEST(VtxStrings, TagsInANameShowAsTheyStand) {
    for (const std::string name : {"<size=+99>Big", "</noparse><b>Bob", "<color=#00FF00>x</color>"}) {
        std::string shown;
        for (const auto& character : Engine::ParseRichText(VtxStrings::ColorDelineate(name, Red, "").ToString(), {})) {
            shown += static_cast<char>(character.Code);
        }
        EXPECT_EQ(shown, name);
    }
}

TEST(TimerTextFormatters, ACountdownSpeaksOnceASecondAndStopsAtZero) {
    CountdownTextFormatter formatter;
    // The order matters, as one formatter takes all the steps: 89.5 yields nothing after 01:30,
    // and neither does -6 once -5 has shown 00:00.
    const std::pair<double, std::optional<Text>> steps[] = {{90, "01:30"}, {89.5, {}}, {89, "01:29"}, {-5, "00:00"}, {-6, {}}};

    for (const auto& [seconds, text] : steps) {
        EXPECT_EQ(formatter.TryFormat(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
}

TEST(TimerTextFormatters, UnitsFollowTheTimeLeft) {
    const auto texts = Make<TextProvider>("en-US");
    ShortTimerTextFormatter oneUnit(texts, "over");
    StandardTimerTextFormatter twoUnits(texts, "in {0}", "over", "ages", TimeSpan::FromDays(30));
    // 720 hours are exactly 30 days, so the limit itself already gives "ages"; 30 seconds count as
    // a whole minute.
    const std::tuple<TimeSpan, Text, Text> steps[] = {
        {TimeSpan(720, 0, 0), "30d", "ages"},
        {TimeSpan(48, 0, 0), "48h", "in 2d 00h"},
        {TimeSpan(2, 0, 0), "120 mins", "in 2h 00m"},
        {TimeSpan(0, 0, 30), "1 minute", "in 1 minute"},
        {TimeSpan::Zero, "over", "over"},
    };

    for (const auto& [remaining, shortText, longText] : steps) {
        EXPECT_EQ(oneUnit.TryFormat(remaining).value().ToString(), shortText.ToString());
        EXPECT_EQ(twoUnits.TryFormat(remaining).value().ToString(), longText.ToString());
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx
