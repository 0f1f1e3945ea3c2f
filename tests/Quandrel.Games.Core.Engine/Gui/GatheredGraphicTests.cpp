/*
 * Checks that a GatheredGraphic draws, pixel for pixel, what its pictures would draw by
 * themselves. MakeCloud() builds the same cloud either way, and play() runs one list of changes
 * over it, taking a picture after each. The changes add up, so a picture depends on those before
 * it, and the two runs are compared step by step.
 */
#include "Quandrel.Games.Core.Engine/Gui/Graphics/GatheredGraphic.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

#include <functional>
#include <vector>

namespace Quandrel::Games {

namespace {

class GatheredGraphicTest : public GuiTest {
protected:
    /// A board of 2 x 2 cells, each of its own colour.
    static Ref<QdTexture> Board() {
        Engine::Bitmap bitmap{.Width = 40, .Height = 40};
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Red tells the columns apart and green the rows, so a picture that takes its part
                // of the texture from the wrong place shows other colours.
                bitmap.Bytes.insert(bitmap.Bytes.end(),
                                    {std::uint8_t(x < 20 ? 255 : 60), std::uint8_t(y < 20 ? 200 : 30), 90, 255});
            }
        }
        return Make<QdTexture>(Engine::Texture::FromBitmap("board", bitmap), 1);
    }

    struct Cloud {
        Ref<Control> Parent;
        std::vector<Ref<Image>> Pictures;
    };

    /// Three overlapping pictures in a parent that fade alone through one material, drawn by a gathering of the parent's or
    /// each by its own graphic.
    Cloud MakeCloud(bool gathered) {
        // Both kinds of cloud use this shader and texture, so a difference between the runs comes
        // from the gathering.
        const auto material = QdMaterial::Create(view, ShaderStore::AlphaSelfIllum_MultFAlpha(), board);
        Cloud cloud{.Parent = ControlContainer::Create(At(100, 100, 200, 200))};
        const auto drawing = gathered ? cloud.Parent->Owner().AddComponent<GatheredGraphic>() : nullptr;
        if (drawing) {
            drawing->SetMaterial(material);
        }
        for (int i = 0; i < 3; ++i) {
            // A picture takes the size of its sprite, 25 x 30, over the 60 x 60 of its layout.
            // Neighbours stand 23.5 units apart and so overlap by 1.5, which makes the order of
            // drawing count. The fractions put edges between pixels, where a small error in place
            // would show.
            cloud.Pictures.push_back(Image::Create(
                {.Control = {.Parent = cloud.Parent, .Layout = MiddleCenter().Offset(i * 23.5f, i * -17.25f).Size(60, 60)},
                 .Alpha = 0.9f,
                 .FadesAlone = true,
                 .Material = material,
                 .Sprite = Sprite{i * 10.0f, 5, 25, 30}}));
            if (drawing) {
                drawing->Gather(cloud.Pictures.back()->Owner());
            }
        }
        return cloud;
    }

    Ref<QdTexture> board = Board();
};

// Each change lasts from its frame on: a gathering that missed one would go on drawing the frame before.
TEST_F(GatheredGraphicTest, DrawsWhatItsGraphicsWouldFrameAfterFrameAsTheyMoveFadeComeAndGo) {
    // The first entry changes nothing and gives the starting picture. The empty one after
    // Disable() checks that the hidden picture stays away in a later frame, and the last one moves
    // a picture while its parent is off, so the move must show once the parent is back.
    const std::vector<std::function<void(Cloud&)>> changes{
        [](Cloud&) {},
        [](Cloud& cloud) { cloud.Pictures[1]->SetAnchoredPos({-31.3f, 12.7f}); },
        [](Cloud& cloud) { cloud.Pictures[0]->SetLocalRotEulerZ(33); },
        [](Cloud& cloud) { cloud.Pictures[2]->SetAlpha(0.35f); },
        [](Cloud& cloud) { cloud.Pictures[1]->SetScaleF(1.7f); },
        [](Cloud& cloud) { cloud.Pictures[0]->Disable(); },
        [](Cloud&) {},
        [](Cloud& cloud) { cloud.Pictures[0]->Enable(); },
        [](Cloud& cloud) { cloud.Parent->SetAnchoredPos({57.5f, -80.25f}); },
        [](Cloud& cloud) { cloud.Parent->Disable(); },
        [](Cloud& cloud) {
            cloud.Pictures[2]->SetAnchoredPos({5, 5});
            cloud.Parent->Enable();
        },
    };
    const auto play = [&](bool gathered) {
        Cloud cloud = MakeCloud(gathered);
        std::vector<Engine::Bitmap> pictures;
        for (const auto& change : changes) {
            change(cloud);
            Step();
            pictures.push_back(Capture());
        }
        // The cloud goes, and a frame passes, before the other run starts, or its pictures would
        // show in that run as well.
        cloud.Parent->Owner().Destroy();
        Step();
        return pictures;
    };

    const std::vector<Engine::Bitmap> apart = play(false);
    const std::vector<Engine::Bitmap> together = play(true);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(together[i].Bytes, apart[i].Bytes) << "after change " << i;
    }
    // Two runs that drew nothing would also be equal. These two checks show that moving a picture
    // and hiding the parent can be seen.
    EXPECT_NE(apart[1].Bytes, apart[0].Bytes);
    EXPECT_NE(apart[9].Bytes, apart[8].Bytes);
}

} // namespace

} // namespace Quandrel::Games
