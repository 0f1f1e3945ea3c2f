#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Scene/Scene.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

#include <algorithm>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CardTest : GuiTest {
    CardTest() : GuiTest(2) { cards->ShowIn(*root); }

    static CardContent Purchase(std::string title = "Simulated purchase") {
        return {std::move(title), "$4.99", "Gem Pack 2", "No money is charged.\nClose this card to cancel.",
                QdColor::FromHex("6CC511")};
    }

    Task<bool> Show(std::string title = "Simulated purchase") { return cards->Show(Purchase(std::move(title))); }

    std::ptrdiff_t CardsAlive() const {
        std::vector<Ref<Engine::SceneObject>> objects = Engine::Scene::Current().Roots();
        objects.insert(objects.end(), root->Children().begin(), root->Children().end());
        return std::ranges::count_if(objects, [](const Ref<Engine::SceneObject>& object) {
            return object->Name() == "standInCard" && !object->IsDestroyed();
        });
    }

    Ref<CardHost> cards = Make<CardHost>();
};

TEST_F(CardTest, ItCoversTheGameAndEndsByItself) {
    int tapsBeneath = 0;
    Hotspot::Create(At(0, 0, 390, 844))->Tapped().Add(services, [&] { ++tapsBeneath; });

    const Task<bool> ranToEnd = Show();
    RunFor(1.2f);
    Tap({20, 20});
    EXPECT_EQ(tapsBeneath, 0);
    EXPECT_FALSE(ranToEnd.IsCompleted());

    RunFor(1);
    EXPECT_TRUE(ranToEnd.Result());
    Tap({20, 20});
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(CardTest, ItsButtonClosesItEarly) {
    const Task<bool> ranToEnd = Show();
    RunFor(0.5f);
    Tap({357, 185});
    Step();
    EXPECT_FALSE(ranToEnd.Result());
}

TEST_F(CardTest, ALongWordShrinksToItsPlateAndOneThatCannotIsReported) {
    Engine::ContentReport::Take();
    Show("Simulierte Einwilligung").DiscardOutcome();
    RunFor(0.5f);
    Capture();
    EXPECT_THAT(Engine::ContentReport::Take().Overflows, IsEmpty());

    RunFor(2);
    Show("Simulierte Einwilligung in personalisierte Werbung auf diesem Gerät").DiscardOutcome();
    RunFor(0.5f);
    Capture();
    EXPECT_THAT(
        Engine::ContentReport::Take().Overflows,
        ElementsAre(
            "/RootCanvas/standInCard/sheet/banner/title: Simulierte Einwilligung in personalisierte Werbung auf diesem Gerät"));
}

/// A run that shows a consent card, then lets a second of the game pass, then shows the purchase card that it captures. The
/// first card may be shown by the same host as the second or by another; the second may be readied just before it is asked for.
struct TwoCards final : CardTest {
    void TestBody() override {}

    std::vector<Engine::Bitmap> Run(bool sameHost, bool readied = false) {
        const Ref<CardHost> first = sameHost ? cards : Make<CardHost>();
        first->ShowIn(*root);
        first->Show({"Simulated consent", "Adverts", "Chosen for you", "Close this card to refuse.", QdColor::FromHex("2E8BFF")})
            .DiscardOutcome();
        RunFor(3);

        std::vector<Engine::Bitmap> frames;
        if (readied) {
            // The card kept from the first, or one made, and then its texts laid out: the game as it was, either way.
            const Engine::Bitmap before = Capture();
            while (cards->Prepare(Purchase())) {
            }
            EXPECT_EQ(Capture().Bytes, before.Bytes) << "a card readied is shown";
        }
        Show().DiscardOutcome();
        for (const float wait : {0.0f, 0.1f, 0.2f, 1.0f}) {
            RunFor(wait);
            frames.push_back(Capture());
        }
        return frames;
    }
};

/// The purchase card at moments of its showing, readied in some of the frames before or made as it is asked for.
struct ReadiedCard final : CardTest {
    void TestBody() override {}

    static constexpr int AllFrames = 8;

    std::vector<Engine::Bitmap> Run(int framesReadied) {
        // As many frames either way: three to make it, one for each of its four texts, and one that finds nothing left. A card
        // shown before it is whole is finished as it is shown.
        const bool readied = framesReadied > 0;
        for (int frame = 0; frame < AllFrames; ++frame) {
            if (frame < framesReadied) {
                EXPECT_EQ(cards->Prepare(Purchase()), frame < AllFrames - 1) << frame;
            }
            Step();
        }

        std::vector<Engine::Bitmap> frames;
        Show().DiscardOutcome();
        for (const float wait : {0.0f, 0.1f, 1.0f}) {
            RunFor(wait);
            frames.push_back(Capture());
            if (readied) {
                // Another card readied while this one is shown leaves it as it is.
                EXPECT_FALSE(cards->Prepare(Purchase("Simulated consent")));
            }
        }
        return frames;
    }
};

bool SamePictures(const std::vector<Engine::Bitmap>& one, const std::vector<Engine::Bitmap>& other) {
    return std::ranges::equal(one, other, [](const Engine::Bitmap& a, const Engine::Bitmap& b) { return a.Bytes == b.Bytes; });
}

} // namespace

TEST(CardsShownAgain, LookAsTheyWouldMadeAnewWithTheirOwnTextsAccentAndAnimations) {
    const std::vector<Engine::Bitmap> again = TwoCards().Run(true);
    const std::vector<Engine::Bitmap> anew = TwoCards().Run(false);
    EXPECT_TRUE(SamePictures(again, anew));
    for (const bool sameHost : {true, false}) {
        EXPECT_TRUE(SamePictures(TwoCards().Run(sameHost, true), anew)) << sameHost;
    }
    // The animations run while it is shown: each capture differs from the last.
    for (std::size_t i = 1; i < anew.size(); ++i) {
        EXPECT_NE(anew[i].Bytes, anew[i - 1].Bytes) << i;
    }
}

TEST_F(CardTest, ItsTextsAreShapedAheadAFewAtATimeWithoutMakingIt) {
    int calls = 0;
    while (cards->ShapeAhead(Purchase())) {
        ++calls;
        Step();
    }
    EXPECT_GT(calls, 1) << "spread over frames";
    EXPECT_EQ(CardsAlive(), 0);
    EXPECT_TRUE(cards->ShapeAhead(Purchase("Simulated consent"))) << "a text that it has not shaped";
    EXPECT_FALSE(cards->ShapeAhead(Purchase("Simulated consent")));

    const Task<bool> shown = Show();
    RunFor(0.1f);
    EXPECT_EQ(CardsAlive(), 1);
    RunFor(2);
    EXPECT_TRUE(shown.Result());
}

TEST(CardsReadied, LookAsTheyWouldMadeAsTheyAreAskedFor) {
    const std::vector<Engine::Bitmap> madeAsAsked = ReadiedCard().Run(0);
    // Its sheet made, its picture too, made, and made with its texts laid out.
    for (const int framesReadied : {1, 2, 3, ReadiedCard::AllFrames}) {
        EXPECT_TRUE(SamePictures(ReadiedCard().Run(framesReadied), madeAsAsked)) << framesReadied;
    }
}

TEST_F(CardTest, ACardReadiedIsTheOneShownOrElseIsFreedAfterAWhile) {
    const float keptFor = static_cast<float>(CardHost::KeptFor.TotalSeconds());

    EXPECT_TRUE(cards->Prepare(Purchase()));
    EXPECT_EQ(CardsAlive(), 1);
    while (cards->Prepare(Purchase())) {
        Step();
    }
    const Task<bool> ranToEnd = Show();
    Step();
    EXPECT_EQ(CardsAlive(), 1);
    // One is shown: the next is made over it as it is asked for.
    EXPECT_FALSE(cards->Prepare(Purchase()));
    EXPECT_EQ(CardsAlive(), 1);
    RunFor(2.2f);
    EXPECT_TRUE(ranToEnd.Result());

    RunFor(keptFor + 0.5f);
    EXPECT_EQ(CardsAlive(), 0);
    EXPECT_TRUE(cards->Prepare(Purchase()));
    RunFor(keptFor - 0.5f);
    EXPECT_EQ(CardsAlive(), 1);
    RunFor(1);
    EXPECT_EQ(CardsAlive(), 0);
}

TEST_F(CardTest, ACardShownAgainStillClosesByItsButtonAndCoversTheGameOnlyWhileShown) {
    int tapsBeneath = 0;
    Hotspot::Create(At(0, 0, 390, 844))->Tapped().Add(services, [&] { ++tapsBeneath; });

    for (int shown = 0; shown < 3; ++shown) {
        const Task<bool> ranToEnd = Show();
        RunFor(0.5f);
        Tap({357, 185});
        Step();
        EXPECT_FALSE(ranToEnd.Result()) << shown;
        EXPECT_EQ(tapsBeneath, 0);
    }
    Tap({20, 20});
    EXPECT_EQ(tapsBeneath, 1);

    const Task<bool> ranToEnd = Show();
    RunFor(2.2f);
    EXPECT_TRUE(ranToEnd.Result());
}

TEST_F(CardTest, ACardThatEndedIsKeptForTheNextOnlyForAWhile) {
    const float keptFor = static_cast<float>(CardHost::KeptFor.TotalSeconds());

    Show().DiscardOutcome();
    RunFor(2.2f);
    RunFor(keptFor - 0.5f);
    Show().DiscardOutcome();
    Step();
    EXPECT_EQ(CardsAlive(), 1);
    RunFor(2.2f + keptFor - 0.5f);
    EXPECT_EQ(CardsAlive(), 1);
    RunFor(1);
    EXPECT_EQ(CardsAlive(), 0);

    const Task<bool> ranToEnd = Show();
    RunFor(2.2f);
    EXPECT_TRUE(ranToEnd.Result());
}

TEST_F(CardTest, ACardShownWhileAnotherIsGoesOverItAndBothEnd) {
    const Task<bool> under = Show("Under");
    RunFor(0.5f);
    const Task<bool> over = Show("Over");
    RunFor(0.5f);
    Tap({357, 185});
    Step();
    EXPECT_FALSE(over.Result());
    EXPECT_FALSE(under.IsCompleted());
    RunFor(1.2f);
    EXPECT_TRUE(under.Result());
}

} // namespace Quandrel::Games::Vtx::Desktop
