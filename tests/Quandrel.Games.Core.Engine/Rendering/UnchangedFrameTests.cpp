#include "Engine/Graphics/Shader.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

namespace Quandrel::Games {

namespace {

using testing::Each;
using testing::ElementsAre;

/// A runtime that draws every frame that differs from the last one drawn, as a window does.
class UnchangedFrameTest : public GuiTest {
protected:
    UnchangedFrameTest() : GuiTest(1, true) {}

    /// Whether each of the next frames went to the graphics device.
    std::vector<bool> Drawn(int frames) {
        std::vector<bool> drawn;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            drawn.push_back(runtime.LastFrame().IsDrawn);
        }
        return drawn;
    }

    Ref<Panel> panel = Panel::Create({.Control = At(10, 20, 100, 50), .Color = {1, 0, 0}, .Interactable = true});
};

TEST_F(UnchangedFrameTest, AFrameLikeTheLastIsNotDrawnAndATweenATapOrATimerDrawsAgain) {
    EXPECT_THAT(Drawn(3), ElementsAre(true, false, false));

    // Every frame of a tween moves the panel after the first, which shows where it starts; once it has arrived nothing does.
    const IPromise<> tween = panel->MoveBy(0.1f, {.x = 30});
    EXPECT_THAT(Drawn(1), ElementsAre(false));
    std::vector<bool> whileMoving;
    while (tween.IsPending()) {
        whileMoving.push_back(Drawn(1).front());
    }
    EXPECT_THAT(whileMoving, Each(true));
    EXPECT_GE(whileMoving.size(), 5);
    EXPECT_THAT(Drawn(3), ElementsAre(false, false, false));

    // A tap that changes what is seen.
    panel->Tapped().Add(panel, [this] { panel->SetColor({0, 1, 0}); });
    Press({60, 30});
    EXPECT_FALSE(runtime.LastFrame().IsDrawn);
    Release({60, 30});
    EXPECT_TRUE(runtime.LastFrame().IsDrawn);
    EXPECT_THAT(Drawn(2), ElementsAre(false, false));

    // A timer, drawn in the frame that it fires and in no other.
    std::vector<bool> fired;
    bool hasFired = false;
    Task<>::Delay(QdTime::Ms(70)).ContinueWith([&] {
        panel->SetAlpha(0.5f);
        hasFired = true;
    });
    std::vector<bool> drawn;
    for (int frame = 0; frame < 8; ++frame) {
        const bool wasFired = hasFired;
        drawn.push_back(Drawn(1).front());
        fired.push_back(hasFired && !wasFired);
    }
    EXPECT_EQ(drawn, fired);
    EXPECT_TRUE(hasFired);
}

TEST_F(UnchangedFrameTest, WhatAMaterialOrTextureHoldsCountsAsAChange) {
    const auto texture = Make<QdTexture>(Engine::Texture::Solid("white", Color::White), 1);
    const auto image = Image::Create({.Control = At(200, 20, 50, 50), .Texture = texture});
    Step();

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a value", [&] { panel->Material()->Material()->SetFloat("_Alpha", 0.25f); }},
        {"a texture's placement", [&] { image->Material()->SetMainTextureOffset({0.5f, 0}); }},
        {"a texture's pixels", [&] { texture->Texture()->Write(0, 0, 1, 1, std::vector<std::uint8_t>{1, 2, 3, 255}); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        EXPECT_THAT(Drawn(1), ElementsAre(false));
        make();
        EXPECT_THAT(Drawn(2), ElementsAre(true, false));
    }
}

TEST_F(UnchangedFrameTest, AShaderThatShowsTheTimeIsDrawnInEveryFrameWhileItsEffectIsOn) {
    const Engine::Shader* const plate = Engine::Shader::Find("Custom/StandIn_Plate");
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate->ReadsTime);
    EXPECT_FALSE(Engine::Shader::Find("AlphaSelfIllum")->ReadsTime);

    // The plate's rays turn with the time; without them nothing on it moves.
    const Ref<Engine::Material> material = panel->Material()->Material();
    material->SetShader(plate);
    EXPECT_THAT(Drawn(3), ElementsAre(true, false, false));
    material->SetFloat("_Rays", 0.2f);
    EXPECT_THAT(Drawn(3), ElementsAre(true, true, true));
    material->SetFloat("_Rays", 0);
    EXPECT_THAT(Drawn(3), ElementsAre(true, false, false));
}

TEST_F(UnchangedFrameTest, ComingBackFromTheBackgroundDrawsAgain) {
    Step();
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    EXPECT_THAT(Drawn(2), ElementsAre(true, false));
}

} // namespace
} // namespace Quandrel::Games
