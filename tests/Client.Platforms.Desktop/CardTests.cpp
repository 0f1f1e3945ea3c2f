#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

namespace Quandrel::Games::Vtx::Desktop {

namespace {

struct CardTest : GuiTest {
    CardTest() : GuiTest(2) { cards->ShowIn(*root); }

    Task<bool> Show() {
        return cards->Show({"Simulated purchase", "$4.99", "Gem Pack 2", "No money is charged.\nClose this card to cancel.",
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

} // namespace

} // namespace Quandrel::Games::Vtx::Desktop
