#include "Engine/Platform/Resources.h"
#include "Engine/Support/TemporaryResources.h"

#include <gtest/gtest.h>

#include <string>

namespace Quandrel::Engine {

namespace {

TEST(ResourcesTest, AMappedFileHoldsWhatReadingItGives) {
    const TemporaryResources resources;
    resources.Add("Sound.ogg", std::string("a\0b", 3) + std::string(10'000, 'x'));
    resources.Add("Empty.ogg", "");

    const auto mapped = Resources::Map("Sound.ogg");
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->Bytes(), Resources::Read("Sound.ogg").value());
    EXPECT_EQ(Resources::Map("Empty.ogg")->Bytes(), "");
    EXPECT_EQ(Resources::Map("Absent.ogg"), nullptr);
    EXPECT_EQ(Resources::Map("Shaders"), nullptr);
}

} // namespace

} // namespace Quandrel::Engine
