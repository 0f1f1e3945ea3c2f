/*
 * Checks that the texts RecentTexts keeps are shared when shown again and never differ from what
 * ShapeText, LayOutText and MeasureText give afresh. A text goes through two steps: Shape makes
 * glyphs of a string and its settings, then LayOut or Measure works on those glyphs. Comparing two
 * results of LayOut tells whether the layout is shared, while comparing their Described strings
 * tells whether they say the same. RecentTexts is used through static calls, so a test may meet
 * texts that an earlier one left there.
 */
#include "Engine/Platform/ContentReport.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/RecentTexts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

namespace {

using testing::ElementsAre;

/// Everything a layout says, bit for bit.
std::string Described(const TextLayout& layout) {
    // Hexadecimal floats are written exactly. With the default six digits, 20 and the next float
    // above it would both read "20", and a layout off by the last bit would pass.
    std::ostringstream out;
    out << std::hexfloat << layout.FontSize << (layout.IsOverflowing ? " overflows" : "")
        << (layout.IsTruncated ? " truncated" : "") << " [" << layout.Bounds.Min.x << ' ' << layout.Bounds.Min.y << ' '
        << layout.Bounds.Max.x << ' ' << layout.Bounds.Max.y << "]";
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        out << " | " << glyph.Glyph.Font->Name() << ' ' << glyph.Glyph.Shape.Id << ' ' << glyph.Pen.x << ' ' << glyph.Pen.y << ' '
            << glyph.Size << ' ' << glyph.Advance << ' ' << static_cast<int>(glyph.Glyph.Character.Style);
    }
    for (const TextLine& line : layout.Lines) {
        out << " / " << line.Text << ' ' << line.Start.x << ' ' << line.Start.y << ' ' << line.Width;
    }
    return out.str();
}

// A text with the settings and the rectangle to show it in, from which each test departs. The bold
// tag gives turning RichText off something to change.
struct Showing {
    std::string Text = "Top spin <b>ace</b>, first in line";
    TextSettings Settings{.Font = Font::Load("Fonts/Saira-Black SDF"), .FontSize = 20};
    Rect Rectangle{-100, -30, 200, 60};
};

TEST(RecentTextsTest, ATextShownAgainIsSharedAndAnyChangeIsLaidOutAsItWouldBeAnew) {
    const Showing first;
    const RecentTexts::LaidOut shown =
        RecentTexts::LayOut(RecentTexts::Shape(first.Text, first.Settings), first.Settings, first.Rectangle);
    EXPECT_EQ(RecentTexts::LayOut(RecentTexts::Shape(first.Text, first.Settings), first.Settings, first.Rectangle), shown);

    // Each change is made to a Showing of its own, so they do not add up. A change that needs
    // another setting to have an effect sets that one as well.
    const std::pair<std::string_view, std::function<void(Showing&)>> changes[] = {
        {"text", [](Showing& s) { s.Text += "!"; }},
        {"font", [](Showing& s) { s.Settings.Font = Font::Load("Fonts/Jost-SemiBold SDF"); }},
        {"style", [](Showing& s) { s.Settings.Style = FontStyleFlags::Italic; }},
        {"letter case", [](Showing& s) { s.Settings.Style = FontStyleFlags::UpperCase; }},
        {"language",
         [](Showing& s) {
             // Turkish makes a dotted capital of the letter i, so upper case brings out the
             // difference that the language makes.
             s.Settings.Style = FontStyleFlags::UpperCase;
             s.Settings.Language = "tr-TR";
         }},
        {"tags", [](Showing& s) { s.Settings.RichText = false; }},
        {"wrapping", [](Showing& s) { s.Settings.WordWrapping = true; }},
        {"size", [](Showing& s) { s.Settings.FontSize = 21; }},
        {"auto-sizing", [](Showing& s) { s.Settings.AutoSizing = true; }},
        {"spacing", [](Showing& s) { s.Settings.CharacterSpacing = 5; }},
        {"alignment", [](Showing& s) { s.Settings.Alignment = TextAlignment::MiddleCenter; }},
        {"overflow", [](Showing& s) { s.Settings.OverflowMode = TextOverflowMode::Ellipsis; }},
        {"lines",
         [](Showing& s) {
             // The text has no line break of its own, so without wrapping it is one line anyway
             // and the limit would change nothing.
             s.Settings.WordWrapping = true;
             s.Settings.MaxLines = 1;
         }},
        {"margin", [](Showing& s) { s.Settings.Margin.Left = 3; }},
        {"width", [](Showing& s) { s.Rectangle.width = 150; }},
        {"place", [](Showing& s) { s.Rectangle.x = -90; }},
    };
    for (const auto& [name, change] : changes) {
        Showing changed;
        change(changed);
        const ShapedText glyphs = ShapeText(changed.Text, changed.Settings);
        const TextLayout anew = LayOutText(glyphs, changed.Settings, changed.Rectangle);
        // The first time, the changed text must not be taken for the one shown before; the second
        // time, it may come from what the first left behind, and must still say the same.
        for (int time = 0; time < 2; ++time) {
            const RecentTexts::Shaped shaped = RecentTexts::Shape(changed.Text, changed.Settings);
            EXPECT_EQ(Described(*RecentTexts::LayOut(shaped, changed.Settings, changed.Rectangle)), Described(anew))
                << name << ", time " << time;
            // The widths take turns on the same glyphs, so a size measured for one must not be
            // returned for the other.
            for (const float width : {0.0f, changed.Rectangle.width}) {
                EXPECT_EQ(RecentTexts::Measure(shaped, changed.Settings, width), MeasureText(glyphs, changed.Settings, width))
                    << name << ", time " << time << ", width " << width;
            }
        }
    }
}

TEST(RecentTextsTest, ATextInTheSameAreaOfAnotherRectangleSharesItsLayout) {
    Showing wide;
    wide.Settings.AutoSizing = true;
    wide.Settings.Alignment = TextAlignment::MiddleCenter;
    const RecentTexts::Shaped glyphs = RecentTexts::Shape(wide.Text, wide.Settings);
    const RecentTexts::LaidOut shown = RecentTexts::LayOut(glyphs, wide.Settings, wide.Rectangle);

    // Cropped close: the sides come in as far as the margins go out.
    Showing cropped = wide;
    // The area within the margins stays the same: across, -60 to 60 widened by 40 on each side is
    // -100 to 100, and upright, -10 to 10 widened by 20 is -30 to 30.
    cropped.Rectangle = {-60, -10, 120, 20};
    cropped.Settings.Margin = {.Left = -40, .Top = -20, .Right = -40, .Bottom = -20};
    const RecentTexts::LaidOut again = RecentTexts::LayOut(glyphs, cropped.Settings, cropped.Rectangle);
    EXPECT_EQ(again, shown);
    EXPECT_EQ(Described(*again), Described(LayOutText(*glyphs, cropped.Settings, cropped.Rectangle)));

    Showing moved = cropped;
    // One unit less of margin puts the left edge at -99 instead of -100, and the narrower area
    // must get a layout of its own.
    moved.Settings.Margin.Left = -39;
    EXPECT_NE(RecentTexts::LayOut(glyphs, moved.Settings, moved.Rectangle), shown);
}

TEST(RecentTextsTest, TheLabelsOfAScreenShownAgainAfterTextsShownOnceAreMostlyStillShared) {
    const Showing showing;
    const auto shape = [&showing](const std::string& text) { return RecentTexts::Shape(text, showing.Settings); };
    const auto laidOut = [&showing](const RecentTexts::Shaped& glyphs) {
        return RecentTexts::LayOut(glyphs, showing.Settings, showing.Rectangle);
    };
    // Holding on to the results keeps them alive, so a match later on means the same object and
    // not a new one at a reused address.
    std::vector<std::pair<RecentTexts::Shaped, RecentTexts::LaidOut>> labels;
    for (int i = 0; i < 300; ++i) {
        const RecentTexts::Shaped glyphs = shape("Label " + std::to_string(i));
        labels.emplace_back(glyphs, laidOut(glyphs));
    }
    // Makes 150 different texts, from "00:0:0" to "00:2:29", each shown once, to compete with the
    // labels for room.
    for (int second = 0; second < 150; ++second) {
        laidOut(shape("00:" + std::to_string(second / 60) + ":" + std::to_string(second % 60)));
    }

    int shared = 0;
    for (int i = 0; i < 300; ++i) {
        const RecentTexts::Shaped glyphs = shape("Label " + std::to_string(i));
        // A label counts if both its glyphs and its layout are the ones from before; when the
        // glyphs are not, the layout is not asked for.
        shared += glyphs == labels[i].first && laidOut(glyphs) == labels[i].second ? 1 : 0;
    }
    EXPECT_GE(shared, 240); // a text takes one of a few slots of its hash, so some may have given way
}

TEST(RecentTextsTest, ATextLaidOutInTheStorageOfAnotherIsLaidOutAsItWouldBeAnew) {
    Showing given;
    given.Text = "A long rally of top spin and back spin that will not fit in two lines";
    given.Settings.WordWrapping = true;
    given.Settings.MaxLines = 2;
    given.Settings.OverflowMode = TextOverflowMode::Ellipsis;
    TextLayout storage = LayOutText(ShapeText(given.Text, given.Settings), given.Settings, given.Rectangle);
    // The storage comes with its truncated mark set, so the comparison below also shows that
    // nothing of the old layout is left in the new one.
    ASSERT_TRUE(storage.IsTruncated);
    // Taken before the layout is moved from, to tell afterwards whether the new glyphs lie in the
    // same memory. That needs the old layout to have room for all of them.
    const PlacedGlyph* const room = storage.Glyphs.data();

    const Showing showing;
    const ShapedText glyphs = ShapeText(showing.Text, showing.Settings);
    const TextLayout laidOut = LayOutText(glyphs, showing.Settings, showing.Rectangle, std::move(storage));
    EXPECT_EQ(Described(laidOut), Described(LayOutText(glyphs, showing.Settings, showing.Rectangle)));
    EXPECT_EQ(laidOut.Glyphs.data(), room);
}

TEST(RecentTextsTest, ALayoutThatASlotGivesUpLendsItsStorageToTheNextUnlessItIsStillHeld) {
    const Showing showing;
    const auto laidOut = [&showing](const std::string& text) {
        return RecentTexts::LayOut(RecentTexts::Shape(text, showing.Settings), showing.Settings, showing.Rectangle);
    };
    const std::string rally = "Rally of top spin, back spin and side spin number ";
    const RecentTexts::LaidOut held = laidOut(rally + "0");
    // The description is a copy, so it still tells what the held layout said if its storage were
    // written over later.
    const std::string before = Described(*held);
    // Enough texts for every slot to give way, each let go of at once.
    for (int i = 1; i <= 2 * static_cast<int>(RecentTexts::Slots); ++i) {
        laidOut(rally + std::to_string(i));
    }

    const RecentTexts::LaidOut score = laidOut("11:9");
    // The score has four characters and the rally text fifty before its number, so room for more
    // than fifty glyphs must come from a layout that was given up.
    EXPECT_GT(score->Glyphs.capacity(), rally.size());
    EXPECT_EQ(Described(*held), before);
}

TEST(RecentTextsTest, ATextThatLacksAGlyphIsReportedEachTimeItIsShaped) {
    const Showing showing;
    for (int time = 0; time < 2; ++time) {
        // Empties the report first, so that the check below sees what this one call to Shape adds.
        // In the second round the text has just been shaped, and the missing glyph must be
        // reported all the same.
        ContentReport::Take();
        RecentTexts::Shape("a\U0001F3D3", showing.Settings);
        EXPECT_THAT(ContentReport::Take().Missing, ElementsAre("glyph U+1F3D3 in Saira-Black SDF")) << time;
    }
}

} // namespace

} // namespace Quandrel::Engine
