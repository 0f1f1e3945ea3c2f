/*
 * Checks the debug markers and the safe area overlay inside a running GUI. The fixture's
 * constructor hands its locator to DebugMarker before a test creates markers, so those made by the
 * static Create() can be found through that locator. Marker() looks one up by name, and a name
 * that is not known gives a null marker instead of a null reference.
 */
#include "Quandrel.Games.Core.Engine/Diagnostics/DebugMarker.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/SafeAreaRenderer.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

namespace Quandrel::Games {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class DiagnosticsTest : public GuiTest {
protected:
    DiagnosticsTest() { DebugMarker::Initialise(services, locator); }

    Ref<DebugMarker> Marker(const std::string& name) const { return locator->LocateByName(name).As<DebugMarker>(); }

    Ref<EngineDebugMarkerLocator> locator = Make<EngineDebugMarkerLocator>();
};

TEST_F(DiagnosticsTest, MarkersAreFoundByNameThenPatternThenTagUntilTheyAreDisposed) {
    DebugMarker::Create({.Name = "bounce1", .Tag = "ball"});
    DebugMarker::Create({.Name = "bounce2"});
    DebugMarker::Create({.Name = "apex", .Tag = "ball"});

    // A name outranks a pattern, so the bounce markers are left out.
    EXPECT_THAT(locator->Locate({.Name = "apex", .NamePattern = "bounce"}), ElementsAre(Marker("apex")));
    // The pattern may match part of a name, and it outranks the tag: bounce2 has no tag and is
    // found, while apex has the tag and is not.
    EXPECT_THAT(locator->Locate({.NamePattern = "e\\d", .Tag = "ball"}), ElementsAre(Marker("bounce1"), Marker("bounce2")));
    EXPECT_THAT(locator->Locate({.Tag = "ball"}), SizeIs(2));
    EXPECT_THAT(locator->Locate({.Name = " "}), SizeIs(0));

    Marker("apex")->Dispose();
    EXPECT_EQ(locator->LocateByName("apex")->Name(), "NullDebugMarker");
    // Of the two markers tagged "ball" only bounce1 is left.
    EXPECT_THAT(locator->Locate({.Tag = "ball"}), SizeIs(1));

    // A marker that took over a name keeps it when the one it replaced goes.
    const auto older = Marker("bounce2");
    DebugMarker::Create({.Name = "bounce2"});
    const auto newer = Marker("bounce2");
    ASSERT_NE(newer, older);
    // The name now belongs to the newer marker, so disposing the older one must not remove the
    // entry by name alone.
    older->Dispose();
    EXPECT_EQ(Marker("bounce2"), newer);
    EXPECT_THAT(locator->Locate({.NamePattern = "bounce"}), ElementsAre(Marker("bounce1"), newer));
}

TEST_F(DiagnosticsTest, AMarkerReportsItsMovesAndItsCloneResetsToItsStart) {
    std::vector<float> heights;
    DebugMarker::Create(
        {.Name = "a", .LocalPos = {0, 1, 0}, .OnPosChanged = [&](QdVector3 now, QdVector3) { heights.push_back(now.y); }});
    DebugMarker::Create({.Name = "b", .Enabled = false});
    Step(2);
    Marker("a")->Show({0, 2, 0}).AddMeta("spin", "top");
    Step(2);
    // Four frames give two reports: the starting height of 1, then the move to 2. Frames without a
    // move report nothing.
    EXPECT_THAT(heights, ElementsAre(1, 2));

    DebugMarker::Clone(Marker("a"), Marker("b"));
    EXPECT_TRUE(Marker("b")->InSamePosAs(*Marker("a")));
    EXPECT_EQ(Marker("b")->Meta.at("spin"), "top");
    Marker("b")->Reset();
    // The clone also took over the start of "a", so it returns to height 1 and not to 2, where "a"
    // stood when it was cloned.
    EXPECT_EQ(Marker("b")->Position(), QdVector3(0, 1, 0));
    EXPECT_FALSE(Marker("b")->Enabled());
}

TEST_F(DiagnosticsTest, TheSafeAreaOverlayMarksTheMarginsWhileItIsOn) {
    const auto overlay = guiCamera->Owner().AddComponent<SafeAreaRenderer>();
    // The margins are 47 at the top and 34 at the bottom, and 34 + 763 + 47 is the screen height
    // of 844. Row 46 is thus the last of the top margin, row 47 the first safe one, and row 844 -
    // 34 = 810 the first of the bottom margin.
    overlay->Configure(SafeArea({0, 34, 390, 763}, 47, 34, 1));

    const Engine::Bitmap picture = Capture();
    EXPECT_GT(picture.At(9, 46).r, 0.2f);
    EXPECT_EQ(picture.At(9, 47).r, 0);
    EXPECT_GT(picture.At(9, 810).r, 0.2f);

    overlay->SetSwitchedOn(false);
    EXPECT_EQ(Capture().At(9, 0).r, 0);
}

} // namespace
} // namespace Quandrel::Games
