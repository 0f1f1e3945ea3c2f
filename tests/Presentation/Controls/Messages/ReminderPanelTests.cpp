/*
 * Takes a reminder panel through being shown, hidden and shown again, and checks by identity,
 * enabled state and disposal which inner panel it hands back each time. The fixture's helpers only
 * start a show or a hide. The tests step frames in between, so how far the hiding animation has
 * run decides whether the earlier panel is reused or left to finish.
 */
#include "Presentation/Atlases/Match.h"
#include "Presentation/Controls/Messages/ReminderPanel.h"
#include "Presentation/Support/FrameTest.h"

namespace Quandrel::Games::Vtx {

namespace {

class ReminderPanelTest : public FrameTest {
protected:
    Ref<InfoPanel> Show(const std::string& id) {
        return reminder->Show(id, {.Control = At(10, 10, 200, 0),
                                   .Sprites = &Atlases::Match::Instance,
                                   .Text = id,
                                   .Texture = Catalogues::TextureLibrary().Match(),
                                   .Title = "Remember"});
    }

    void Hide() {
        // The panel stays enabled while this animation runs, so a test has to step frames before
        // it can count as gone.
        reminder->Hide([](InfoPanel& panel) { return panel.AnimateOut(0.2f); });
    }

    const Ref<ReminderPanel> reminder = Make<ReminderPanel>();
};

TEST_F(ReminderPanelTest, AReminderThatHasGoneOutIsShownAgainInItsPanelInFrontOfWhatCameSince) {
    const Ref<InfoPanel> first = Show("serve");
    Hide();
    Step(30);
    EXPECT_FALSE(first->Enabled());
    EXPECT_FALSE(first->IsDisposed());

    const auto since = Label::Create({.Control = At(0, 0, 10, 10), .Text = "since"});
    EXPECT_EQ(Show("serve"), first);
    EXPECT_TRUE(first->Enabled());
    // The label was made after the panel, so the panel has the higher index only if showing it
    // again moves it forward.
    EXPECT_GT(first->Owner().SiblingIndex(), since->Owner().SiblingIndex());

    // Another reminder has a panel of its own, and the one kept goes once another is kept.
    Hide();
    Step(30);
    const Ref<InfoPanel> other = Show("rally");
    EXPECT_NE(other, first);
    Hide();
    Step(30);
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_FALSE(other->IsDisposed());
}

TEST_F(ReminderPanelTest, AReminderAskedForWhileItsPanelIsStillGoingOutHasANewOneAndOnlyOneIsKept) {
    const Ref<InfoPanel> leaving = Show("serve");
    Hide();
    Step(3);
    const Ref<InfoPanel> shown = Show("serve");
    EXPECT_NE(shown, leaving);
    EXPECT_TRUE(leaving->Enabled());

    Step(30);
    EXPECT_FALSE(leaving->Enabled());
    EXPECT_TRUE(shown->Enabled());
    Hide();
    Step(30);
    // Two bools differ only when exactly one is true, so this demands one disposed panel and one
    // kept, without saying which.
    EXPECT_NE(leaving->IsDisposed(), shown->IsDisposed());
}

TEST_F(ReminderPanelTest, AReminderShownInPlaceOfAnotherEndsItAtOnce) {
    const Ref<InfoPanel> first = Show("serve");
    const Ref<InfoPanel> second = Show("serve");
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->IsDisposed());
}

} // namespace

} // namespace Quandrel::Games::Vtx
