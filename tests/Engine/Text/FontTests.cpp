#include "Engine/Platform/Resources.h"
#include "Engine/Text/Font.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quandrel::Engine {

namespace {

// Fonts are kept for the life of the process, so each test sees those that the tests before it in the process loaded.
TEST(FontTest, PreparesTheFontsOfALanguageOffTheMainThreadAndKeepsThoseAlreadyLoaded) {
    const Font* const saira = Font::Load("Fonts/Saira-Black SDF");
    ASSERT_NE(saira, nullptr);

    Testing::MainLoop loop;
    const Task<> prepared = Font::Prepare("Fonts", "ko-KR");
    loop.RunAfterWork(QdTime::Ms(10));
    ASSERT_TRUE(prepared.IsCompletedSuccessfully());
    EXPECT_EQ(Font::Load("Fonts/Saira-Black SDF"), saira);

    // A prepared font shapes and draws as one opened on the main thread does.
    const Font* const korean = Font::Load("Fonts/NotoSansKR-Black SDF");
    ASSERT_NE(korean, nullptr);
    const Typeface opened(Resources::PathOf("Fonts/NotoSansKR-Black SDF.ttf"), korean->SamplesPerEm());
    const std::u32string run = U"\uD55C\uAD6D\uC5B4 Ok";
    const std::vector<ShapedGlyph> shaped = korean->Face().Shape(run);
    const std::vector<ShapedGlyph> expected = opened.Shape(run);
    ASSERT_EQ(shaped.size(), expected.size());
    for (std::size_t index = 0; index < shaped.size(); ++index) {
        EXPECT_EQ(shaped[index].Id, expected[index].Id);
        EXPECT_EQ(shaped[index].Advance, expected[index].Advance);
        EXPECT_EQ(shaped[index].InkMax, expected[index].InkMax);
    }
    EXPECT_FALSE(korean->FieldOf(shaped.front().Id).Samples.empty());

    // Once every font of the language is loaded, there is nothing left to prepare.
    EXPECT_TRUE(Font::Prepare("Fonts", "ko-KR").IsCompletedSuccessfully());
}

TEST(FontTest, AFontFileCutShortIsRefused) {
    const Bytes whole = QdFile::ReadAllBytes(Resources::PathOf("Fonts/Menlo SDF.ttf"));
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "cut.ttf";
    for (const std::size_t kept : {whole.size() * 9 / 10, whole.size() / 2, std::size_t{100}, std::size_t{5}}) {
        QdFile::WriteAllBytes(file, ByteView(whole).first(kept));
        EXPECT_THROW(Typeface(file, 32), std::runtime_error) << kept;
    }
    QdFile::WriteAllBytes(file, whole);
    EXPECT_NO_THROW(Typeface(file, 32));
}

} // namespace

} // namespace Quandrel::Engine
