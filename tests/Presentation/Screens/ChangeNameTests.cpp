/*
 * Drives the name popup as a player would, by taps and typed text, and reads back the field, the
 * save button and the stack of open screens. The fixture opens it with the one-letter name "A",
 * below the minimum of three, so each test starts from a name that could not be saved.
 */
#include "Presentation/Screens/ChangeName/ChangeNameModel.h"
#include "Presentation/Support/FrameTest.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/TextInputField.h"

namespace Quandrel::Games::Vtx::Screens::ChangeName {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChangeNamePopup : public FrameTest {
protected:
    ChangeNamePopup() {
        Open(ChangeNameModel{.MaxNameLength = 18, .MinNameLength = 3, .Name = "A"});
        Tap(Find("inputField"));
    }

    /// Gives the field's text afterwards.
    std::string Type(std::string text) {
        // The text is added to what the field already holds, so results build up within a test.
        Send(Engine::TypedText{std::move(text)});
        return Find<TextInputField>("inputField")->Text();
    }

    bool CanSave() const { return Find<Button>("saveButton")->Interactable(); }
};

TEST_F(ChangeNamePopup, TakesOnlyWhatANameMayHoldAndOffersToSaveAValidOne) {
    const Color tint = Find<Image3Patch>("namePanel")->Color();

    // The accented letter and the underscore are dropped, which leaves two characters, one short
    // of the minimum.
    EXPECT_EQ(Type("bé_"), "Ab");
    EXPECT_FALSE(CanSave());
    EXPECT_NE(Find<Image3Patch>("namePanel")->Color(), tint);

    // Two spaces in a row become one.
    EXPECT_EQ(Type("  c7"), "Ab c7");
    EXPECT_TRUE(CanSave());
    // Five characters are there already, so 13 of the 20 fit.
    EXPECT_EQ(Type(std::string(20, 'x')).size(), 18u);

    RunFor(0.2f);
    EXPECT_EQ(Find<Image3Patch>("namePanel")->Color(), tint);
}

TEST_F(ChangeNamePopup, ClosesAtOnceWhenNothingWasEdited) {
    Tap(Find("close"));
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(ChangeNamePopup, AsksBeforeAnEditIsThrownAway) {
    Type("ce");
    TapOutside();
    // The first button goes back to the popup, the second lets the edit go.
    Tap(Find("btnOne"));
    EXPECT_THAT(Stack(), ElementsAre("ChangeNameScreen"));

    Tap(Find("close"));
    Tap(Find("btnTwo"));
    EXPECT_THAT(Stack(), IsEmpty());
}

} // namespace

} // namespace Quandrel::Games::Vtx::Screens::ChangeName
