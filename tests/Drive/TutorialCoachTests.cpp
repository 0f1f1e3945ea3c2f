/*
 * Checks that the tutorial's speech bubbles are built and filled before they are due to show.
 * Helpers walk the scene for bubbles, list the parts still unfilled and wait for a bubble to
 * become active. The tests note a hidden bubble's address early and later expect that same address
 * from the wait, which shows that the prepared object was used and not a fresh one.
 */
#include "Engine/Graphics/Graphic.h"
#include "Engine/Scene/Scene.h"
#include "Script.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

// Adds to what `into` already holds, parents before children, and keeps searching below a match.
void FindObjects(const Engine::SceneObject& object, std::string_view name, std::vector<const Engine::SceneObject*>& into) {
    if (object.Name() == name) {
        into.push_back(&object);
    }
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        FindObjects(*child, name, into);
    }
}

// Inactive bubbles are included, which is how the tests find one made ahead of its time.
std::vector<const Engine::SceneObject*> SpeechBubbles() {
    std::vector<const Engine::SceneObject*> bubbles;
    for (const Ref<Engine::SceneObject>& root : Engine::Scene::Current().Roots()) {
        FindObjects(*root, "speechBubble", bubbles);
    }
    return bubbles;
}

/// The names of the objects below this one with a graphic that would be filled as it is drawn.
std::vector<std::string> StaleParts(const Engine::SceneObject& object) {
    // An object's name goes in once for each stale graphic, so it can repeat.
    std::vector<std::string> stale;
    for (std::size_t index = 0; index < object.GraphicCount(); ++index) {
        if (object.GraphicAt(index).MeshIsStale()) {
            stale.push_back(object.Name());
        }
    }
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        const std::vector<std::string> below = StaleParts(*child);
        stale.insert(stale.end(), below.begin(), below.end());
    }
    return stale;
}

/// Runs until a bubble other than `shown` shows.
const Engine::SceneObject* AwaitSpeech(HeadlessGame& game, const Engine::SceneObject* shown) {
    // Stays null if the wait runs out, so a caller must check the result or compare it with a
    // bubble it knows.
    const Engine::SceneObject* showing = nullptr;
    game.RunUntil(
        [&] {
            for (const Engine::SceneObject* bubble : SpeechBubbles()) {
                if (bubble != shown && bubble->IsActiveInHierarchy()) {
                    showing = bubble;
                }
            }
            return showing != nullptr;
        },
        20);
    return showing;
}

TEST(TutorialCoachTest, TheNextSpeechsBubbleIsMadeAndFilledWhileThePlayerReadsTheOneBefore) {
    HeadlessGame game({});
    ASSERT_TRUE(Runs(game, "await TutorialMatchScreen"));
    const Engine::SceneObject* welcome = AwaitSpeech(game, nullptr);
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(Runs(game, "wait 1.5"));

    // A text with glyphs new to the atlas is left to be filled as it is drawn; every other part is filled already.
    std::vector<const Engine::SceneObject*> ahead = SpeechBubbles();
    // With the shown bubble taken out, what remains must be exactly the one prepared next.
    std::erase(ahead, welcome);
    ASSERT_EQ(ahead.size(), 1U);
    EXPECT_FALSE(ahead[0]->IsActiveInHierarchy());
    // An empty list passes too, so the text may be filled or not, but no other part may be stale.
    EXPECT_THAT(StaleParts(*ahead[0]), testing::IsSubsetOf({"text"}));

    ASSERT_TRUE(Runs(game, "tap 195 300"));
    EXPECT_EQ(AwaitSpeech(game, welcome), ahead[0]);
}

TEST(TutorialCoachTest, TheWelcomesBubbleIsMadeAndFilledInTheQuietFramesBeforeItShows) {
    HeadlessGame game({});
    ASSERT_TRUE(Runs(game, "await TutorialMatchScreen"));
    // The result of the wait is not looked at; if no bubble came, the size check below fails.
    game.RunUntil([] { return !SpeechBubbles().empty(); }, 20);
    const std::vector<const Engine::SceneObject*> made = SpeechBubbles();
    ASSERT_EQ(made.size(), 1U);
    ASSERT_TRUE(Runs(game, "wait 0.5"));

    EXPECT_FALSE(made[0]->IsActiveInHierarchy());
    EXPECT_THAT(StaleParts(*made[0]), testing::IsSubsetOf({"text"}));
    EXPECT_EQ(AwaitSpeech(game, nullptr), made[0]);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
