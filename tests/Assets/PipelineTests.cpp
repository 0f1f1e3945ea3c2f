/*
 * Runs the asset pipeline on small sources written into a temporary project and looks at what
 * comes out. The fixture lays down a shared kit drawing, and tests add atlases, textures, shaders
 * or texts to it. Build plans the resources and carries the plan out through the project's cache,
 * while Read parses the atlas manifests without building. Results are judged by pixels of the
 * built images, packed rectangles, generated descriptors, files present or gone, and the text of
 * errors.
 */
#include "Assets/Descriptors.h"
#include "Assets/Steps.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>

namespace Quandrel::Assets {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Opaque colours as 0xAARRGGBB, the layout of a cairo ARGB32 pixel read as a native 32-bit
// integer.
constexpr uint32_t Red = 0xFFFF0000;
constexpr uint32_t Green = 0xFF00FF00;
constexpr uint32_t Blue = 0xFF0000FF;
constexpr uint32_t Magenta = 0xFFFF00FF;

std::string Svg(const std::string& content) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + content + "</svg>";
}

class Pipeline : public testing::Test {
protected:
    Pipeline() {
        std::filesystem::create_directories(project.Root);
        // The link leads to node_modules in the directory the tests are run from, since absolute
        // resolves against the working directory.
        std::filesystem::create_symlink(std::filesystem::absolute("node_modules"), project.Root / "node_modules");
        // The bar is 30x10 and blue, with a red cap over its leftmost 4 units. The cap is reached
        // through a group and a clip path, so drawing it means following nested references. The
        // colour checks below rest on these measures.
        Write("Art/Kit/Kit.svg", Svg(R"(<style>.red{fill:#F00} .green-s{fill:#0F0} .main-s{fill:#00F}</style>
            <rect id="cap" width="4" height="10" class="red"/><g id="left-end"><use href="#cap"/></g>
            <symbol id="bar" viewBox="0 0 30 10"><rect width="30" height="10" class="main-s"/><use href="#left-end" clip-path='url(#all)'/></symbol>
            <clipPath id="all"><rect width="30" height="10"/></clipPath>)"));
    }

    // remove_all deletes the link to node_modules without following it, so the linked folder keeps
    // its contents.
    ~Pipeline() override { std::filesystem::remove_all(project.Root); }

    void Write(const std::string& file, const std::string& text) const { WriteFile(project.Sources(file), text); }
    // The plan is made anew at each call, so it sees sources written since the last one. The
    // result counts what had to be made: 0 when nothing changed.
    size_t Build() const { return CarryOut(PlanResources(project), project.Cache, resources); }
    Manifests Read() const { return Manifests::Read(project.Sources("Atlases")); }
    Atlas FirstAtlas() const { return Read().Files.front().Atlases.front(); }

    /// The colour at a point of a sprite of the first atlas, as the built file has it.
    uint32_t ColourOf(size_t sprite, double x, double y) const {
        const Atlas atlas = FirstAtlas();
        const Box& rect = atlas.Sprites.at(sprite).Rect;
        cairo_surface_t* image = cairo_image_surface_create_from_png((resources / atlas.File()).c_str());

        // Sprite units become pixels by scaling, and the cast drops the fraction before the row is
        // multiplied by the stride, or the column by 4 bytes. At scale 2, x 7 in a sprite at 2 is
        // pixel 18, byte 72 of its row. The stride comes from cairo because rows may be padded.
        const auto row = ptrdiff_t((rect.Y + y) * atlas.Scale) * cairo_image_surface_get_stride(image);
        uint32_t colour = 0;
        std::memcpy(&colour, cairo_image_surface_get_data(image) + row + ptrdiff_t((rect.X + x) * atlas.Scale) * 4, 4);
        cairo_surface_destroy(image);
        return colour;
    }

    // Declared before project and resources, which are initialised from it. The process id keeps
    // test runs going on at the same time out of each other's folders.
    const Path root = std::filesystem::temp_directory_path() / ("spinzy-assets-" + std::to_string(getpid()));
    const Project project{root, Cache(root / "cache")};
    const Path resources = root / "resources";
};

TEST_F(Pipeline, CutsRecoloursFlipsAndExtrudesSprites) {
    Write("Atlases/Bars.atlas", "atlas Bars Textures/Bars\n"
                                "Bar_{Left,Right} {12,6}x20 Kit#bar cut={left,right} .main=green\n"
                                "Flipped 30x10 Kit#bar flip=x\n");
    Build();

    EXPECT_TRUE(std::filesystem::exists(resources / "Textures/Bars/Bars@2x.png"));
    // At height 20 the bar is drawn at twice its size, 60x20, with a cap 8 wide. In the left
    // piece, 7 is therefore still cap and 9 is the recoloured body; the right piece shows body
    // only.
    EXPECT_EQ(ColourOf(0, 7, 10), Red);
    EXPECT_EQ(ColourOf(0, 9, 10), Green);
    EXPECT_EQ(ColourOf(1, 1, 10), Green);
    // Flipped, the cap covers 26 to 30. The point at 30.5, 10.5 lies outside the 30x10 sprite but
    // repeats its corner, while 31 is already clear.
    EXPECT_EQ(ColourOf(2, 1, 5), Blue);
    EXPECT_EQ(ColourOf(2, 29, 5), Red);
    EXPECT_EQ(ColourOf(2, 30.5, 10.5), Red);
    EXPECT_EQ(ColourOf(2, 31, 5), 0u);
}

TEST_F(Pipeline, ASheetUsesTheKitWithoutItsIdsClashing) {
    // Both drawings define an id "cap". Own#both uses its own green one at 6 to 10, and the kit's
    // left-end, which must still find the kit's red one at 0 to 4.
    Write("Art/Own.svg", Svg(R"(<rect id="cap" x="6" width="4" height="10" class="green-s"/>
        <symbol id="both" viewBox="0 0 10 10"><use href="#cap"/><use href="#left-end"/></symbol>)"));
    Write("Atlases/Own.atlas", "atlas Own Textures/Own\nBoth 10x10 Own#both\n");
    Build();

    EXPECT_EQ(ColourOf(0, 2, 5), Red);
    EXPECT_EQ(ColourOf(0, 8, 5), Green);
}

TEST_F(Pipeline, AnUndrawnSpriteIsMagentaAndListed) {
    // No Stickers drawing exists. The build goes on all the same, with a magenta picture in its
    // place and an entry in the plan's Missing list.
    Write("Atlases/Bars.atlas", "atlas Bars Textures/Bars\nShark 40x40 Stickers#Shark\nBar 30x10 Kit#bar\n");
    Build();

    EXPECT_EQ(ColourOf(0, 20, 35), Magenta);
    EXPECT_THAT(PlanResources(project).Missing, testing::Contains("Bars.Shark: no drawing Stickers#Shark"));
}

TEST_F(Pipeline, RebuildsOnlyWhatChangedAndRemovesWhatIsGone) {
    const auto draw = [&](const std::string& colour) {
        // The dot lies outside the symbols, so a new colour reaches b only through its reference.
        // Symbol a does not use it, which is why recolouring rebuilds one image and not two.
        Write("Art/Own.svg", Svg(R"(<symbol id="a" viewBox="0 0 4 4"/><symbol id="b" viewBox="0 0 4 4"><use href="#dot"/></symbol>
            <circle id="dot" r="2" fill=")" +
                                 colour + "\"/>"));
    };
    draw("red");
    Write("Atlases/All.textures", "image Textures/{a,b} 4x4 Own#{a,b}\n");
    Build();
    EXPECT_EQ(Build(), 0u);

    draw("blue");
    EXPECT_EQ(Build(), 1u);

    // The drawing still has symbol b; the image goes because no manifest asks for it any more.
    Write("Atlases/All.textures", "image Textures/a 4x4 Own#a\n");
    Build();
    EXPECT_TRUE(std::filesystem::exists(resources / "Textures/a.png"));
    EXPECT_FALSE(std::filesystem::exists(resources / "Textures/b.png"));
}

TEST_F(Pipeline, AnUpdateNoticesAnEditedSourceAndADeletedResource) {
    const Path shader = resources / "Shaders/A.glsl";
    Write("Shaders/A.glsl", "one");
    UpdateResources(project, resources);

    Write("Shaders/A.glsl", "another");
    UpdateResources(project, resources);
    EXPECT_EQ(ReadFile(shader), "another");

    // The source is untouched this time, so the update has to look at the resource itself to see
    // that it must be written again.
    std::filesystem::remove(shader);
    UpdateResources(project, resources);
    EXPECT_TRUE(std::filesystem::exists(shader));
}

TEST_F(Pipeline, PacksAroundPinsAndMergesTwins) {
    Write("Atlases/All.shared", "list Size 5 9 31 12 40 7\n");
    // Size expands the last line into six square sprites, from 5x5 to 40x40. The 5x5 one has the
    // same recipe as Twin, so the two must share a place.
    Write("Atlases/Bars.atlas", "atlas Bars Textures/Bars\nPinned @2,2 50x20 Kit#bar\nTwin 5x5 Kit#bar\n"
                                "Bar{Size} {Size}x{Size} Kit#bar\n");
    const Atlas atlas = FirstAtlas();

    EXPECT_EQ(atlas.Sprites[0].Rect, (Box{2, 2, 50, 20}));
    for (const PackedSprite& one : atlas.Sprites) {
        EXPECT_TRUE(one.Rect.Right() < atlas.Width && one.Rect.Bottom() < atlas.Height) << one.Name;
        for (const PackedSprite& other : atlas.Sprites) {
            // Two sprites are apart when at least 2 units separate them on one axis: Pinned ends
            // at 52, so a neighbour to its right starts at 54 or later. Being apart must coincide
            // with having different recipes, which also holds for a sprite compared with itself.
            const bool apart = one.Rect.Right() + 2 <= other.Rect.X || other.Rect.Right() + 2 <= one.Rect.X ||
                               one.Rect.Bottom() + 2 <= other.Rect.Y || other.Rect.Bottom() + 2 <= one.Rect.Y;
            EXPECT_EQ(apart, one.Picture.Recipe != other.Picture.Recipe) << one.Name << " and " << other.Name;
        }
    }
}

TEST_F(Pipeline, HeadersDoNotChangeWithSizesOrOrder) {
    // Each call rewrites the atlas and its descriptors before reading, so it does not matter which
    // argument of a comparison is evaluated first.
    const auto describe = [&](const std::string& sprites, const char* file) {
        Write("Atlases/Bars.atlas", "atlas Bars Textures/Bars\n" + sprites);
        WriteDescriptors(Read(), root / "generated");
        return ReadFile(root / "generated/Presentation/Atlases" / file);
    };
    const std::string before = "A 5x5 Kit#bar\nB 6x6 Kit#bar\n";
    // The names A and B stay while their order, B's size and B's drawing change. Only the .cpp may
    // show that, so code that includes the header need not be compiled again.
    const std::string after = "B 9x9 Kit#other\nA 5x5 Kit#bar\n";

    EXPECT_EQ(describe(before, "Bars.h"), describe(after, "Bars.h"));
    EXPECT_NE(describe(before, "Bars.cpp"), describe(after, "Bars.cpp"));
}

TEST_F(Pipeline, MergesTheTopicsOfALocale) {
    Write("Text/en-US/Home.json", R"({"home": "Home", "ok": "OK"})");
    Write("Text/en-US/Shop.json", R"({"shop": "Shop", "ok": "OK"})");
    Build();

    // The id "ok" stands in both topics with the same wording and appears once. Ids come out
    // sorted, and line breaks are left out of the comparison.
    EXPECT_EQ(ReplaceAll(ReadFile(resources / "Text/en-US.json"), "\n", ""), R"({"home": "Home","ok": "OK","shop": "Shop"})");
}

TEST_F(Pipeline, ABadSourceIsReportedWithItsFileAndLine) {
    struct Case {
        const char* File;
        std::string Text;
        const char* Message;
    };
    const std::string head = "atlas A Textures/A\n";
    const std::vector<Case> cases{
        {"Atlases/A.atlas", head + "Bar Kit#bar\n", "A.atlas:2: error: expected a size"},
        {"Atlases/A.atlas", head + "\nBar 4x4 Kit#bar cut=middle\n", "A.atlas:3: error: 'cut=middle' needs"},
        {"Atlases/A.atlas", head + "Bar{Nobody} 4x4 Kit#bar\n", "A.atlas:2: error: there is no list"},
        {"Atlases/A.atlas", head + "Bar{1,2} 4x{1,2,3} Kit#bar\n", "A.atlas:2: error: the groups"},
        {"Atlases/A.atlas", head + "Bar 4x4 Kit#bar\nBar 5x5 Kit#bar\n", "A.atlas:3: error: A has two members"},
        {"Atlases/A.atlas", head + "Set = Bar_[Left,Mid,Right]\n", "A.atlas:2: error: A has no sprite 'Bar_Left'"},
        {"Atlases/A.atlas", head + "Bar 9x3000 Kit#bar\n", "A.atlas:2: error: A has no room"},
        {"Art/Kit/B.svg", Svg("<g>\n</a>"), "B.svg:3: error:"},
        {"Art/Own.svg", Svg("<symbol id='a' viewBox='0 0 4 4'><use href='#gone'/></symbol>"),
         "Own.svg:2: error: the drawing refers"},
        {"Text/en-US/B.json", "{\n\"ok\": \"Fine\"}", "B.json:2: error: 'ok' is worded differently"},
        {"Text/en-US/B.json", "{\n\n,}", "B.json:3: error:"},
    };
    // These two sources are sound and stay for all cases: the first gets Own#a drawn, so its
    // broken reference is met, and the second words "ok" in a way that B.json contradicts.
    Write("Atlases/Own.textures", "image Textures/Own 4x4 Own#a\n");
    Write("Text/en-US/A.json", R"({"ok": "OK"})");

    for (const Case& bad : cases) {
        Write(bad.File, bad.Text);
        EXPECT_THAT([&] { Build(); }, ThrowsMessage<SourceError>(HasSubstr(bad.Message)));
        // Without this the next build could stop at the previous case's error.
        std::filesystem::remove(project.Sources(bad.File));
    }
}

} // namespace

} // namespace Quandrel::Assets
