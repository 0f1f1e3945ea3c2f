#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Engine/Platform/ContentReport.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CardTest : GuiTest {
    CardTest() : GuiTest(2) { cards->ShowIn(*root); }

    Task<bool> Show(std::string title = "Simulated purchase") {
        return cards->Show({std::move(title), "$4.99", "Gem Pack 2", "No money is charged.\nClose this card to cancel.",
                            QdColor::FromHex("6CC511")});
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

} // namespace

} // namespace Quandrel::Games::Vtx::Desktop
