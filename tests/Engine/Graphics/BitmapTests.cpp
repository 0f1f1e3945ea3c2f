#include "Engine/Graphics/Bitmap.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace Quandrel::Engine {
namespace {

TEST(BitmapTest, ASavedPictureReadsBackByteForByte) {
    const auto file = std::filesystem::temp_directory_path() / ("spinzy-bitmap-" + std::to_string(getpid()) + ".png");
    // Straight alpha, with colour kept under a clear pixel, and a width that no row filter divides evenly.
    const Bitmap picture{3, 2, {255, 0, 0, 255, 10, 20, 30, 0, 200, 100, 50, 128, 0, 0, 0, 0, 1, 2, 3, 4, 255, 255, 255, 1}};
    picture.SavePng(file);
    const auto loaded = Bitmap::LoadPng(file);
    std::filesystem::remove(file);

    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width, 3);
    EXPECT_EQ(loaded->Height, 2);
    EXPECT_EQ(loaded->Bytes, picture.Bytes);
    EXPECT_THROW(picture.SavePng("/nonexistent-folder/picture.png"), std::runtime_error);
}

} // namespace
} // namespace Quandrel::Engine
