/*
 * Saves typed values through a property store and checks what reaches the settings file. Tests
 * save through `store`, which writes by way of `settings`, and NextRun() opens a second store on
 * the same file, so what that one loads has been through the file. The fixture's store keeps its
 * own values between calls, which is why it can skip a write.
 */
#include "Engine/Math/Vectors.h"
#include "Engine/Support/TemporaryResources.h"
#include "Quandrel.Core/Math/QdVector.h"
#include "Quandrel.Games.Core.Engine/Config/PropertyStore.h"

#include <gtest/gtest.h>

namespace Quandrel::Games {
namespace {

enum class Hand { Left, Right };

class PropertyStoreTest : public testing::Test {
protected:
    PropertyStore NextRun() const { return {"game", Make<Engine::StoredSettings>(file)}; }

    // Members are initialised in this order: settings needs file, and store needs settings.
    Engine::TemporaryResources folder;
    std::filesystem::path file = Engine::Resources::PathOf("settings.json");
    Ref<Engine::StoredSettings> settings = Make<Engine::StoredSettings>(file);
    PropertyStore store{"game", settings};
};

TEST_F(PropertyStoreTest, EveryKindOfValueIsFoundInTheNextRun) {
    store.SaveValue("hand", Hand::Right);
    store.SaveValue("flag", true);
    store.SaveValue("speed", 2.0f);
    store.SaveValue("name", std::string("Marva"));
    store.SaveValue("range", FClosedInterval{2.5f, 4});
    store.SaveValue("place", QdVector3(1, 2, 3));
    store.SaveValue("size", Engine::Vector2(4, 5));
    // An interval is split into parts under keys of their own, such as game.range.min, and nothing
    // is kept under game.range itself.
    EXPECT_EQ(settings->Get("game.range.min", 0.0f), 2.5f);
    EXPECT_FALSE(settings->Has("game.range"));

    const PropertyStore later = NextRun();
    EXPECT_EQ(later.TryLoadValue<Hand>("hand"), Hand::Right);
    EXPECT_EQ(later.TryLoadValue<bool>("flag"), true);
    EXPECT_EQ(later.TryLoadValue<float>("speed"), 2);
    EXPECT_EQ(later.TryLoadValue<std::string>("name"), "Marva");
    EXPECT_EQ(later.TryLoadValue<FClosedInterval>("range"), (FClosedInterval{2.5f, 4}));
    EXPECT_EQ(later.TryLoadValue<QdVector3>("place"), QdVector3(1, 2, 3));
    EXPECT_EQ(later.TryLoadValue<Engine::Vector2>("size"), Engine::Vector2(4, 5));
    EXPECT_EQ(later.TryLoadValue<int>("absent"), std::nullopt);
    EXPECT_EQ(later.LoadValue("absent", IClosedInterval{1, 2}), (IClosedInterval{1, 2}));
}

TEST_F(PropertyStoreTest, AnUnchangedValueIsNotWrittenAgain) {
    store.SaveValue("count", 2);
    // The key is present, so the default of true is not used.
    EXPECT_FALSE(NextRun().LoadValue("count", true));
    std::filesystem::remove(file);

    store.SaveValue("count", 2);
    // 2 equals the value saved last, so the removed file stays away; 3 differs and brings it back.
    EXPECT_FALSE(std::filesystem::exists(file));
    store.SaveValue("count", 3);
    EXPECT_TRUE(std::filesystem::exists(file));
    // This store still holds count as an int and refuses to give it as a float.
    EXPECT_THROW(store.LoadValue("count", 0.0f), std::bad_any_cast);
}

TEST_F(PropertyStoreTest, AnUnsupportedTypeFailsEveryTime) {
    EXPECT_THROW(store.SaveValue("odd", 1.0), std::logic_error);
    // The first refusal must leave nothing behind that would let a second call through.
    EXPECT_THROW(store.SaveValue("odd", 1.0), std::logic_error);
    EXPECT_THROW(store.LoadValue("odd", 1.0), std::logic_error);
}

} // namespace
} // namespace Quandrel::Games
