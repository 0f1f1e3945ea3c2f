/*
 * Builds and plays the three torn states of a pack. CreateAll describes each state as a design,
 * and Create turns it into a disabled stage with a main piece, scraps hanging from it and slashes
 * lying over the stage. The opening sequence enables one stage at a time and awaits its Animate,
 * which flashes the slashes in turn while the pack swells and twists.
 */
#include "Presentation/Screens/PowerPackOpening/TearStage.h"

#include "Presentation/Atlases/PowerPackOpening.h"
#include "Presentation/Gui.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

namespace {

const auto& atlas = Atlases::PowerPackOpening::Instance;

// One time for each slash of a design, 0.28 together.
constexpr std::array SlashFrameTimes{0.075f, 0.13f, 0.075f}; // seconds

struct Piece {
    std::string Name;
    Games::Sprite Sprite;
    Engine::Vector2 Offset;
};

} // namespace

// What sets one torn state apart from the others. Scraps are placed from the top left of the main
// piece, slashes by their centres from the top centre of the stage.
struct TearStage::Design {
    std::string Name;
    Sprite Main;
    std::vector<Piece> Scraps;
    std::vector<Piece> Slashes;
    float SlashScale = 1;
    // Degrees that the whole stage turns while it plays; 0 leaves it still.
    float Twist = 0;
};

// The array is in tearing order, with one, two and three scraps as the pack falls apart. Pieces of
// the pack come from the sprites of its type and slashes from the common atlas, hence the two
// materials in the arguments.
std::array<Ref<TearStage>, 3> TearStage::CreateAll(const CreateArgs& args) {
    const IPowerPackOpeningSprites& pack = *args.Sprites;

    return {Create(args, {.Name = "Tap01",
                          .Main = pack.Tap_01_Pack_Main(),
                          .Scraps = {{"Second", pack.Tap_01_Pack_Second(), {-11, 50}}},
                          .Slashes = {{"A", atlas.Tap_01_Slash_a(), {-60, -255}},
                                      {"B", atlas.Tap_01_Slash_b(), {-40, -240}},
                                      {"C", atlas.Tap_01_Slash_c(), {-1, -229}}}}),
            Create(args,
                   {.Name = "Tap02",
                    .Main = pack.Tap_02_Pack_Main(),
                    .Scraps = {{"Second", pack.Tap_02_Pack_Second(), {-64, 61}}, {"Third", pack.Tap_02_Pack_Third(), {120, 93}}},
                    .Slashes = {{"A", atlas.Tap_02_Slash_a(), {-16, -245}},
                                {"B", atlas.Tap_02_Slash_b(), {-16, -245}},
                                {"C", atlas.Tap_02_Slash_c(), {-8, -243}}}}),
            Create(args, {.Name = "Tap03",
                          .Main = pack.Tap_03_Pack_Main(),
                          .Scraps = {{"Second", pack.Tap_03_Pack_Second(), {-22, -39}},
                                     {"Third", pack.Tap_03_Pack_Third(), {186, 24}},
                                     {"Fourth", pack.Tap_03_Pack_Fourth(), {52, -27}}},
                          .Slashes = {{"A", atlas.Tap_03_Slash_a(), {-37, -288}},
                                      {"B", atlas.Tap_03_Slash_b(), {-10, -275}},
                                      {"C", atlas.Tap_03_Slash_c(), {3, -275}}},
                          .SlashScale = 0.66f,
                          .Twist = -3})};
}

Ref<TearStage> TearStage::Create(const CreateArgs& args, const Design& design) {
    auto stage = Control::Create<TearStage>({.Parent = args.Parent, .Enabled = false, .Layout = Fill(), .Name = design.Name});
    stage->twist = design.Twist;

    stage->main = Image::Create(
        {.Control = {.Parent = stage, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -360), .Name = design.Name + "_Main"},
         .Material = args.PowerPackMat,
         .Sprite = design.Main});

    for (const Piece& scrap : design.Scraps) {
        // A child of the main piece, so it grows along with it; no reference needs to be kept for
        // that.
        Image::Create({.Control = {.Parent = stage->main,
                                   .Layout = TopLeft().Offset(scrap.Offset.x, scrap.Offset.y),
                                   .Name = design.Name + "_" + scrap.Name},
                       .Material = args.PowerPackMat,
                       .Sprite = scrap.Sprite});
    }
    for (const Piece& slash : design.Slashes) {
        // A child of the stage and not of the main piece: it turns with the twist but keeps its
        // own scale. Kept in order, as Animate plays the slashes by index.
        stage->slashes.push_back(
            Image::Create({.Control = {.Parent = stage,
                                       .Enabled = false,
                                       .Layout = TopCenter().Pivot_MiddleCenter().Offset(slash.Offset.x, slash.Offset.y),
                                       .Name = design.Name + "_Slash_" + slash.Name,
                                       .ScaleF = design.SlashScale},
                           .Material = args.CommonMat,
                           .Sprite = slash.Sprite}));
    }
    return stage;
}

// Settles when the last slash is gone, after about 0.28 seconds, although the swelling and the
// twist run for 0.45. With the pause of 0.1 that the sequence adds, the first two stages are
// replaced at about 0.38, while still moving.
IPromise<> TearStage::Animate() {
    Fire_Strong(HapticGenerator());
    main->ScaleTo(0.45f, 1.05f, {.Easing = Ease::OutQuad});
    RotateBy(0.45f, twist, {.Easing = Ease::OutQuad});

    for (std::size_t frame = 0; frame < slashes.size(); ++frame) {
        slashes[frame]->Enable();
        // The checked access throws if a design has more slashes than there are times, so a fourth
        // slash needs a fourth time.
        co_await Wait(SlashFrameTimes.at(frame));
        slashes[frame]->Disable();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
