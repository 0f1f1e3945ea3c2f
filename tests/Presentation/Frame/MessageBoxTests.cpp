/*
 * Opens message boxes and checks the answers they give, the screen stack and the frames over which
 * a box is built. Callbacks made by the fixture append to one shared string, so a test can see
 * which of them ran and how often. Taps go through a helper that first waits for a box to reach
 * the stack. The purchase tests add a fake store whose outcome each test supplies, and run time
 * past the wait box before they look at the result or at the box that explains a failure.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Services/Purchasing/IStoreAdapter.h"
#include "Engine/Support/TemporaryResources.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/PointOfSaleAgent.h"
#include "Presentation/Support/FrameTest.h"

#include <algorithm>
#include <cstdint>

namespace Quandrel::Games::Vtx {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MessageBoxTest : public FrameTest {
protected:
    Action Note(const char* answer) {
        // Appending instead of assigning lets a repeated answer show: two runs of "ok" would read
        // "okok".
        return [this, answer] { answers += answer; };
    }

    /// Taps the control of that name, or beside the box, once the box has been made and has settled.
    void Choose(std::string_view name) {
        // The stack stays empty while a box is being built, so this steps until one is on it, ten
        // frames at most. With a box already open no frame is stepped here.
        for (int frame = 0; frame < 10 && Stack().empty(); ++frame) {
            Step();
        }
        Settle();
        // "outside" is a word of this helper's own and not the name of a control; other names are
        // looked up.
        name == "outside" ? TapOutside() : Tap(Find(name));
    }

    std::string answers;
};

TEST_F(MessageBoxTest, EachWayOfLeavingAQuestionGivesOneAnswerAndClosesIt) {
    // A tap beside the box does not stand for the same answer everywhere: it gives "no" when
    // deleting an authenticated account but "yes" when closing the name change.
    const struct {
        void (*Ask)(Action, Action);
        const char* Choice;
        const char* Answer;
    } cases[] = {
        {MessageBoxes::SeasonPass_SkipRewards, "btnOne", "yes"},
        {MessageBoxes::SeasonPass_SkipRewards, "btnTwo", "no"},
        {MessageBoxes::Account_ShouldDisconnect, "btnClose", "no"},
        {MessageBoxes::Account_ShouldDelete_Anonymous, "btnOne", "yes"},
        {MessageBoxes::Account_ShouldDelete_Authenticated, "outside", "no"},
        {MessageBoxes::ChangeName_CloseConfirmation, "btnTwo", "no"},
        {MessageBoxes::ChangeName_CloseConfirmation, "outside", "yes"},
    };

    for (const auto& [ask, choice, answer] : cases) {
        ask(Note("yes"), Note("no"));
        Choose(choice);
        // The exchange empties the string as it reads it, so each case starts with no answer left
        // over from the one before.
        EXPECT_EQ(std::exchange(answers, ""), answer) << choice;
        EXPECT_THAT(Stack(), IsEmpty());
    }
}

TEST_F(MessageBoxTest, ABoxIsMadeOverFramesAndShownOnlyWhole) {
    // The frame that asks for it, often a tap's with a handler's work to do, makes nothing of it; the next makes the
    // header.
    MessageBoxes::Account_ShouldDelete_Anonymous(nullptr, nullptr);
    EXPECT_FALSE(Find("lblHeader"));
    Step();
    EXPECT_TRUE(Find("lblHeader"));
    // Each of its texts is shaped in a frame of its own, the first beside the header and the last beside the header's and
    // the buttons' short texts, so that the frame that lays them out and makes the buttons below them, the most of the
    // rest, finds them shaped; the panel's end comes after, with the filling of the meshes of all of it.
    const auto shapedIn = [](const LabelStyle& style, std::u32string_view run) {
        // The label is made only to reach the font of its style. Its own text is none of the runs
        // asked about, so making it does not account for their being shaped.
        return Label::Create({.Text = "Ace", .QdStyle = style})->Font()->FontFor(U'A').Face().HasShaped(run);
    };
    EXPECT_FALSE(Find("lblTitle")) << "after shaping the title";
    EXPECT_FALSE(Find<Label>("lblHeader")->TextComponent()->IsLaidOut());
    Step();
    EXPECT_FALSE(Find("lblTitle")) << "after shaping the body";
    // Beside the second text the header is made ready to draw, which the box's last build frame would otherwise do too.
    EXPECT_TRUE(Find<Label>("lblHeader")->TextComponent()->IsLaidOut());
    EXPECT_TRUE(shapedIn(VtxLabelStyles::DisplayXSItalic(), U"DELETE ACCOUNT")) << "the header";
    EXPECT_TRUE(shapedIn(VtxLabelStyles::DisplayXS(), U"DELETE")) << "the right-hand button";
    EXPECT_TRUE(shapedIn(VtxLabelStyles::DisplayXS(), U"CANCEL")) << "the left-hand button";
    Step();
    EXPECT_TRUE(Find("lblTitle"));
    EXPECT_TRUE(Find("lblBody"));
    EXPECT_TRUE(Find("btnOne"));
    EXPECT_TRUE(Find("btnTwo"));
    EXPECT_FALSE(Find("footer"));
    EXPECT_THAT(Stack(), IsEmpty());
    // The glyphs that its texts lack are written into the atlas before the frame that shows it.
    std::uint64_t writtenBefore = 0;
    for (int frame = 0; frame < 5 && Stack().empty(); ++frame) {
        // Read before every step, so once the loop ends it holds the count from just before the
        // frame that put the box on the stack. The comparison at the end then covers that frame
        // alone.
        writtenBefore = Engine::GlyphAtlas::Shared().FirstPage()->Changes();
        Step();
    }
    ASSERT_THAT(Stack(), ElementsAre("MessageBoxScreen"));
    for (const char* part : {"lblHeader", "lblTitle", "btnOne", "btnTwo", "footer"}) {
        EXPECT_TRUE(Find(part)) << part;
    }
    EXPECT_EQ(Engine::GlyphAtlas::Shared().FirstPage()->Changes(), writtenBefore) << "showing it wrote no glyph";
}

TEST_F(MessageBoxTest, ATapBeforeTheBoxIsOpenDoesNotUseUpItsAnswer) {
    MessageBoxes::GeneralError(Note("ok"));
    // Posted straight after the request, without the wait for the stack that Choose would make.
    runtime.Input().Post(Engine::Touch{Engine::TouchPhase::Began, ToScreen({5, 835})});
    Release({5, 835});
    EXPECT_EQ(answers, "");

    Choose("btnOne");
    EXPECT_EQ(answers, "ok");
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(MessageBoxTest, TheShopNoticeIsAcknowledgedByItsCloseButtonToo) {
    MessageBoxes::PowerPackShopUnlocked(Note("ok"));
    // This tap must also leave the box open, or the next Choose would have no close button to tap.
    Choose("outside");
    EXPECT_EQ(answers, "");

    Choose("btnClose");
    EXPECT_EQ(answers, "ok");
}

TEST_F(MessageBoxTest, TheUpdateNoticeCannotBeLeftAndItsButtonWorksOnce) {
    MessageBoxes::UpdateRequired(Note("update"));
    // The box never leaves the stack, so the later choices act on the same one. The second tap on
    // the button must add nothing, or the answer would read "updateupdate".
    for (const char* choice : {"outside", "btnOne", "btnOne", "outside"}) {
        Choose(choice);
    }

    EXPECT_EQ(answers, "update");
    EXPECT_FALSE(Find("btnClose"));
    EXPECT_THAT(Stack(), SizeIs(1));
}

TEST_F(MessageBoxTest, ButtonsFollowAChangeOfLanguage) {
    MessageBoxes::GeneralError();
    Settle();
    EXPECT_EQ(Find<Label>("text")->Text(), "OK");
    // Closes the first box, so that the lookup by name after the change of language finds the new
    // box's label.
    Choose("btnOne");

    {
        // Destroyed at the closing brace, so the language has to be changed inside this block,
        // while the added file still exists.
        const Engine::TemporaryResources resources;
        std::filesystem::create_directory(Engine::Resources::Root() / "Text");
        resources.Add("Text/fr-FR.json", R"({"popup.button.ok": "Bien"})");
        Control::Texts().ChangeLanguage("fr-FR");
    }

    MessageBoxes::GeneralError();
    Settle();
    EXPECT_EQ(Find<Label>("text")->Text(), "Bien");
}

TEST_F(MessageBoxTest, LiftedControlsShowUndimmedAndReturnToTheirPlaces) {
    const auto tray = ControlContainer::Create(At(0, 0, 390, 50));
    std::vector<Ref<Control>> panels;
    for (const float x : {0, 100, 200}) {
        AddTo(Panel::Create({.Control = {.Parent = tray, .Layout = TopLeft().Offset(x).Size(50, 50)}}), panels);
    }

    // Only the first two panels are handed over to be lifted; the third stays behind as the one to
    // compare with.
    MessageBoxes::InsufficientFunds_OutOfCredits(nullptr, {panels[0], panels[1]});
    Settle();
    // The panels are 50 wide and start at 0, 100 and 200, so x = 125 is the middle of the second,
    // which is lifted, and x = 225 the middle of the third, which is not.
    EXPECT_THAT(Capture().At(125, 25), IsColor(Color::White));
    EXPECT_LT(Capture().At(225, 25).r, 0.75f);

    Choose("btnOne");
    // All three are checked because the order matters as well as the parent: if the lifted two
    // were merely appended on their return, the third would have moved to index 0.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(panels[index]->Owner().Parent(), &tray->Owner());
        EXPECT_EQ(panels[index]->SiblingIndex(), index);
    }
}

TEST_F(MessageBoxTest, EveryBoxHasItsTextsAndTheyFit) {
    using namespace MessageBoxes;
    // The functions are grouped by signature, since a braced list in a range-for needs elements of
    // one type.
    for (const auto wait :
         {Account_BackingUpUserProfile, Account_Deleting, Account_Disconnecting, Account_RestoringUserProfile}) {
        wait();
    }
    Ads_Loading(MessageBox::Icon::Coins);
    PointOfSale_ContactingStore(MessageBox::Icon::Coins, {});
    for (const auto tell : {Account_BackingUpUserProfile_Failed, Account_Delete_Failed, Account_Disconnect_Failed,
                            Account_RestoringUserProfile_Failed, Account_RestoringUserProfile_NotFound, Account_SignInFailed,
                            UpdateRequired_ProfileTooOld}) {
        tell();
    }
    for (const auto tell :
         {Ads_Unavailable, GeneralError, Matchmaking_Failed, NoBrowser, PointOfSale_Offline, PointOfSale_PurchaseFailed,
          PointOfSale_PurchasingDisabled, SeasonPass_SeasonComplete, StartFailed, StarLeague_UnableToCollectPrize,
          StarLeague_UnableToLoadLeaderboards, PowerPackShopUnlocked, UpdateRequired}) {
        // A call through a function pointer cannot use default arguments, so the callback is
        // passed even to those that can be called without one.
        tell(nullptr);
    }
    for (const auto tell : {FeatureInDevelopment, InsufficientFunds_ChallengeUnlock, InsufficientFunds_CharacterUpgrade,
                            InsufficientFunds_CoinPackPurchase, InsufficientFunds_CreditPackPurchase,
                            InsufficientFunds_OutOfCredits, InsufficientFunds_PowerPackPurchase}) {
        tell(nullptr, {});
    }
    for (const auto ask : {Account_ShouldDelete_Anonymous, Account_ShouldDelete_Authenticated, Account_ShouldDisconnect,
                           ChangeName_CloseConfirmation, SeasonPass_SkipRewards}) {
        ask(nullptr, nullptr);
    }
    StartFailedAgain();
    Settle();

    const auto report = Engine::ContentReport::Take();
    // One screen for each call above: 4 waits, 2 with an icon, 7 without arguments, 13 with a
    // callback, 7 with a callback and controls, 5 questions and the last one make 39. A box added
    // to a list must raise this number.
    EXPECT_THAT(Stack(), SizeIs(39));
    EXPECT_THAT(report.Missing, IsEmpty());
    EXPECT_THAT(report.Overflows, IsEmpty());
}

class PurchaseBoxes : public MessageBoxTest {
protected:
    struct FakePointOfSale final : IPointOfSale {
        Task<StorePurchaseSummary> StartPurchase(const std::string&) override {
            // Notes how many texts had been readied when the purchase began. If the final count is
            // the same, none was readied afterwards; the initial -1 would show that no purchase
            // had started.
            textsReadiedAtStart = textsReadied;
            return Answer();
        }
        bool PreparePurchase(const std::string&) override { return false; }
        bool PreparePurchaseTexts(const std::string& productId) override {
            EXPECT_EQ(productId, "gems");
            // True means that more remain. With two to ready, the first call gives 1 < 2 and the
            // second 2 < 2, which ends it.
            return ++textsReadied < TextsToReady;
        }

        Callback<Task<StorePurchaseSummary>()> Answer;
        int TextsToReady = 1;
        int textsReadied = 0;
        int textsReadiedAtStart = -1;
    };

    using Outcome = Task<StorePurchaseSummary>;

    Task<std::optional<UserPurchasesGemPackSummary>> Buy(const Ref<IScope>& scope, Callback<Outcome()> answer) {
        // A new store for every purchase, so its counters start afresh when a test buys in a loop.
        store = Make<FakePointOfSale>();
        store->Answer = std::move(answer);
        return Make<PointOfSaleAgent>(bus, store)->TryPurchase<UserPurchasesGemPackSummary>(scope, "gems");
    }

    Ref<FakePointOfSale> store;

    bool IsRestartVetoed() const {
        const AppRestartRequested request;
        bus->Broadcast(request);
        // Read only after the broadcast, because a veto is recorded on the message object itself.
        return request.IsVetoed();
    }
};

TEST_F(PurchaseBoxes, TheWaitBoxStaysForASecondAndTheVetoAsLongAsTheCallersScope) {
    const LocalScope scope;
    // The store answers at once, so the time the box stays up is not spent waiting for it.
    const auto purchase = Buy(scope, [] { return Outcome::FromResult(UserPurchasesGemPackSummary{}); });

    // The wait box does not close for a tap beside it; it is still on the stack 0.7 seconds later.
    Choose("outside");
    RunFor(0.7f);
    EXPECT_THAT(Stack(), ElementsAre("MessageBoxScreen"));

    RunFor(0.3f);
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_TRUE(purchase.Result());
    // The purchase is over and its box gone, yet the veto holds until the caller's scope is
    // disposed of.
    EXPECT_TRUE(IsRestartVetoed());

    scope->Dispose();
    EXPECT_FALSE(IsRestartVetoed());
}

TEST_F(PurchaseBoxes, TheWaitBoxReadiesTheStoresTextsInItsBuildFramesBeforeThePurchaseStarts) {
    for (const int texts : {1, 2, 5}) {
        const auto purchase = Buy(services, [] { return Outcome::FromResult(UserPurchasesGemPackSummary{}); });
        // Set after Buy, which is what makes the store.
        store->TextsToReady = texts;
        RunFor(1.2f);
        EXPECT_TRUE(purchase.Result());
        // As many as it has light frames for, and none once the store has none left.
        EXPECT_EQ(store->textsReadied, std::min(texts, 2)) << texts;
        EXPECT_EQ(store->textsReadiedAtStart, store->textsReadied) << texts;
    }
}

TEST_F(PurchaseBoxes, AFailureIsExplainedBeforeTheCallerHearsOfIt) {
    const auto failing = [](PurchaseFailureReason reason) {
        return [reason] {
            // The reason sits inside an aggregate, so the agent has to look within it to choose
            // the box. The last case below throws before there is any task, and must still end in
            // a box.
            return Outcome::FromException(AggregateException({ToExceptionPtr(QdPurchaseFailedException("gems", reason, ""))}));
        };
    };
    const std::pair<Callback<Outcome()>, std::string> cases[] = {
        {failing(PurchaseFailureReason::Offline), "offline"},
        {failing(PurchaseFailureReason::PurchasingUnavailable), "purchasingDisabled"},
        {failing(PurchaseFailureReason::PaymentDeclined), "purchaseFailed"},
        {[]() -> Outcome { throw QdNotReadyException("The store is shut."); }, "purchaseFailed"},
    };

    for (const auto& [answer, box] : cases) {
        const auto purchase = Buy(services, answer);
        RunFor(1.2f);
        // Compares the text's id and not its wording, so the first case expects
        // "messages.pointOfSale.offline.header" in whatever language is loaded.
        EXPECT_EQ(Find<Label>("lblHeader")->Text().Id(), "messages.pointOfSale." + box + ".header");
        EXPECT_FALSE(purchase.IsCompleted());

        Choose("btnOne");
        // Failure reaches the caller as an empty optional and not as an exception, and only once
        // the box has been answered.
        EXPECT_FALSE(purchase.Result());
        EXPECT_THAT(Stack(), IsEmpty());
    }
}

TEST_F(PurchaseBoxes, ACancelledPurchaseNeedsNoExplanation) {
    const auto purchase = Buy(services, &Outcome::FromCanceled);
    RunFor(1.2f);

    // The caller gets the same empty result as after a failure; the difference is that no box is
    // left on the stack to answer first.
    EXPECT_FALSE(purchase.Result());
    EXPECT_THAT(Stack(), IsEmpty());
}

} // namespace

} // namespace Quandrel::Games::Vtx
