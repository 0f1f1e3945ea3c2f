#include "Engine/Graphics/Bitmap.h"
#include "Engine/Platform/LoadedCode.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/Pictures.h"
#include "Engine/Support/ResidentPages.h"
#include "Engine/Support/TemporaryResources.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Lifetime/PostponedFrees.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Quandrel::Engine {
namespace {

/// Makes each frame take longer by as much as it is told, as a slower or busier machine would.
class Slowness final : public Component {
public:
    std::chrono::microseconds Delay{};

private:
    void OnAttach() override { ListenTo(FramePhase::Frame); }
    void OnFrame(float /*deltaTime*/) override { std::this_thread::sleep_for(Delay); }
};

class RuntimeTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// An object with some quads under it, which the caller does not hold.
    Weak<SceneObject> AddQuads(int count) {
        const Ref<SceneObject> group = AddObject({0, 0, 390, 844});
        for (int index = 0; index < count; ++index) {
            AddObject({static_cast<float>(index), 0, 1, 1}, group.Get())->AddComponent<QuadGraphic>(ColorMaterial(Red));
        }
        return group;
    }

    /// How many torn-down objects are left to free after each frame, from the one that tears down a screen of quads to the
    /// one that frees the last of them, with every frame made slower by the delay.
    std::vector<std::size_t> FreeingOfAScreen(std::chrono::microseconds delay) {
        const Weak<SceneObject> screen = AddQuads(1000);
        Step();
        slowness->Delay = delay;
        screen.Lock()->Destroy();
        std::vector<std::size_t> left;
        // The frame that tears it down leaves nothing to free yet: it lets go of none of it.
        do {
            Step();
            left.push_back(PostponedFreesLeft());
        } while ((left.back() > 0 || left.size() == 1) && left.size() < 1000);
        slowness->Delay = {};
        return left;
    }

    /// Tears down a screen of quads and steps until all of it is let go of, and a frame frees as much as it may.
    void LeaveAScreenToFree() {
        const Weak<SceneObject> old = AddQuads(1000);
        Step();
        old.Lock()->Destroy();
        for (std::size_t before = 0; before < PostponedFreesLeft() + 64;) {
            before = PostponedFreesLeft();
            Step();
        }
    }

    /// An object with many children that draw nothing, so that no frame fills meshes for them.
    Ref<SceneObject> AddScreenWithNothingToDraw() {
        const Ref<SceneObject> screen = AddObject({0, 0, 390, 844});
        for (int index = 0; index < 40; ++index) {
            AddObject({0, 0, 1, 1}, screen.Get());
        }
        return screen;
    }

    Ref<Slowness> slowness = SceneObject::Create("slowness")->AddComponent<Slowness>();
};

/// Fills the meshes that it is given in the frame pass, ahead of drawing, as a view does while it is hidden.
class AheadOfDrawing final : public Component {
public:
    std::vector<Ref<Graphic>> Graphics;

private:
    void OnAttach() override { ListenTo(FramePhase::Frame); }
    void OnFrame(float /*deltaTime*/) override {
        for (const Ref<Graphic>& graphic : std::exchange(Graphics, {})) {
            graphic->CurrentMesh();
        }
    }
};

TEST_F(RuntimeTest, WhatAFrameFreesIsTheSameHoweverLongTheFrameTakes) {
    const std::vector<std::size_t> quick = FreeingOfAScreen({});
    ASSERT_GT(quick.size(), 2U);
    EXPECT_EQ(quick.back(), 0U);
    EXPECT_EQ(FreeingOfAScreen(std::chrono::milliseconds(1)), quick);
}

TEST_F(RuntimeTest, FramesThatLetGoOfATornDownScreenFreeOnlyWhatRoomTheLettingGoLeaves) {
    const Weak<SceneObject> screen = AddQuads(1000);
    Step();
    screen.Lock()->Destroy();
    Step(); // ends it, and lets go of none of it

    // Each quad lets go of more than itself, so there is always more to free than the room.
    std::vector<std::int64_t> freed;
    for (int frame = 0; frame < 200 && (freed.size() < 2 || PostponedFreesLeft() > 0); ++frame) {
        const std::int64_t live = Object::LiveCount();
        Step();
        freed.push_back(live - Object::LiveCount());
    }
    ASSERT_GT(freed.size(), 20U);
    EXPECT_EQ(PostponedFreesLeft(), 0U);
    // While the quads are let go of, 32 a frame, the frames free as many; once they all are, the rest goes faster.
    EXPECT_EQ(*std::ranges::max_element(freed.begin(), freed.begin() + 20), 32);
    EXPECT_EQ(*std::ranges::max_element(freed), 64);
}

TEST_F(RuntimeTest, AFrameThatFillsANewScreensMeshesFreesNoneOfTheOneThatItReplaced) {
    const Weak<SceneObject> old = AddQuads(3);
    Step();

    old.Lock()->Destroy();
    AddQuads(40);
    const std::int64_t live = Object::LiveCount();
    Step();
    EXPECT_GT(runtime.LastFrame().MeshesRebuilt, 32);
    EXPECT_EQ(Object::LiveCount(), live);
    EXPECT_GT(PostponedFreesLeft(), 0U);

    // The quiet frames after free it.
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 0);
    EXPECT_LT(Object::LiveCount(), live);
    Step(10);
    EXPECT_EQ(PostponedFreesLeft(), 0U);
}

TEST_F(RuntimeTest, AFrameThatTearsDownAScreenFreesNoneOfIt) {
    const Ref<SceneObject> screen = AddScreenWithNothingToDraw();
    Step();

    const std::int64_t live = Object::LiveCount();
    screen->Destroy();
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 0);
    EXPECT_EQ(Object::LiveCount(), live);
    EXPECT_EQ(screen->Parent(), nullptr); // out of the tree, though not yet freed

    // The quiet frames after let go of it and free it.
    Step();
    EXPECT_TRUE(screen->Children().empty());
    EXPECT_LT(Object::LiveCount(), live);
    Step(10);
    EXPECT_EQ(PostponedFreesLeft(), 0U);
}

TEST_F(RuntimeTest, WhatAFrameEndsCountsAgainstItsRoomToFree) {
    LeaveAScreenToFree();
    ASSERT_GT(PostponedFreesLeft(), 2 * 64U);
    const auto freedBy = [&](const Ref<SceneObject>& ended) {
        ended->Destroy();
        const std::int64_t live = Object::LiveCount();
        Step();
        return live - Object::LiveCount();
    };

    // A few objects, as a quiet frame ends, and lets go of in the same frame: each counts twice.
    const Ref<SceneObject> few = AddObject({0, 0, 1, 1});
    for (int index = 0; index < 9; ++index) {
        AddObject({0, 0, 1, 1}, few.Get());
    }
    Step();
    EXPECT_EQ(freedBy(few), 64 - 2 * 10);

    // A screen torn down right after a frame that held the freeing back, as it filled a new screen's meshes: half as many.
    const Ref<SceneObject> screen = AddScreenWithNothingToDraw();
    AddQuads(40);
    const std::int64_t live = Object::LiveCount();
    Step();
    ASSERT_GT(runtime.LastFrame().MeshesRebuilt, 32);
    ASSERT_EQ(Object::LiveCount(), live);
    EXPECT_EQ(freedBy(screen), 32);
}

TEST_F(RuntimeTest, OfFramesThatTearDownScreensOneAfterAnotherEveryOtherFrees) {
    std::vector<Ref<SceneObject>> screens;
    for (int index = 0; index < 3; ++index) {
        screens.push_back(AddScreenWithNothingToDraw());
    }
    Step();

    const auto tearDown = [&](int index) {
        const std::int64_t live = Object::LiveCount();
        screens[index]->Destroy();
        screens[index] = nullptr;
        Step();
        return live - Object::LiveCount();
    };
    EXPECT_EQ(tearDown(0), 0);
    EXPECT_GT(tearDown(1), 0);
    EXPECT_EQ(tearDown(2), 0);
    Step(10);
    EXPECT_EQ(PostponedFreesLeft(), 0U);
}

TEST_F(RuntimeTest, MeshesFilledAheadOfDrawingCountAsTheFramesAsMuchAsThoseThatItDraws) {
    const Weak<SceneObject> old = AddQuads(3);
    const Weak<SceneObject> hidden = AddQuads(40);
    hidden.Lock()->SetActive(false);
    Step();

    old.Lock()->Destroy();
    const Ref<AheadOfDrawing> filler = SceneObject::Create("filler")->AddComponent<AheadOfDrawing>();
    for (const Ref<SceneObject>& quad : hidden.Lock()->Children()) {
        filler->Graphics.push_back(quad->GetComponent<QuadGraphic>());
    }
    const std::int64_t live = Object::LiveCount();
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 40);
    EXPECT_EQ(Object::LiveCount(), live);

    // Shown, they are drawn as filled, and the quiet frames after free the old screen.
    hidden.Lock()->SetActive(true);
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 0);
    EXPECT_LT(Object::LiveCount(), live);
}

TEST_F(RuntimeTest, TheFirstFrameThatDrawsAScreenFilledAheadFreesNoneOfTheOneThatItReplaced) {
    const Weak<SceneObject> old = AddQuads(3);
    const Weak<SceneObject> hidden = AddQuads(40);
    hidden.Lock()->SetActive(false);
    const Ref<AheadOfDrawing> filler = SceneObject::Create("filler")->AddComponent<AheadOfDrawing>();
    for (const Ref<SceneObject>& quad : hidden.Lock()->Children()) {
        filler->Graphics.push_back(quad->GetComponent<QuadGraphic>());
    }
    Step(2);

    old.Lock()->Destroy();
    hidden.Lock()->SetActive(true);
    const std::int64_t live = Object::LiveCount();
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 0);
    EXPECT_GT(runtime.LastFrame().MeshesMoved, 32);
    EXPECT_EQ(Object::LiveCount(), live);

    // The frame after it, which keeps what it drew, frees the old screen.
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesMoved, 0);
    EXPECT_LT(Object::LiveCount(), live);
}

TEST_F(RuntimeTest, AFrameToldThatItBringsAScreenInFreesNoneOfTheOneBeforeButTheFrameAfterItDoes) {
    LeaveAScreenToFree();
    ASSERT_GT(PostponedFreesLeft(), 2 * 64U);

    std::vector<std::size_t> left{PostponedFreesLeft()};
    for (int frame = 0; frame < 3; ++frame) {
        runtime.PutOffFreeing(); // as in every frame of a screen that keeps bringing others in
        Step();
        left.push_back(PostponedFreesLeft());
    }
    EXPECT_EQ(left[1], left[0]) << "the frame that brings a screen in frees nothing";
    EXPECT_LT(left[2], left[1]) << "nor does it hold back the freeing two frames in a row";
    EXPECT_EQ(left[3], left[2]);
}

TEST_F(RuntimeTest, FramesToldThatTheyReadyPartsAheadFreeHalfAsMuchOfTheScreenBeforeAsTheFramesAfterThem) {
    LeaveAScreenToFree();
    ASSERT_GT(PostponedFreesLeft(), 4 * 64U);

    std::vector<std::size_t> freed;
    for (const bool readiesAhead : {true, true, false}) {
        const std::size_t before = PostponedFreesLeft();
        if (readiesAhead) {
            runtime.ShareFreeing();
        }
        Step();
        freed.push_back(before - PostponedFreesLeft());
    }
    EXPECT_EQ(freed, (std::vector<std::size_t>{32, 32, 64}));
}

TEST_F(RuntimeTest, OfFramesInARowThatEachDrawManyMeshesAnewOnlyTheFirstHoldsBackTheFreeing) {
    // Rows that hold a few components each, as a screen's do: more to free than the frames after let go of.
    const Weak<SceneObject> old = AddQuads(200);
    for (const Ref<SceneObject>& quad : old.Lock()->Children()) {
        for (int index = 0; index < 3; ++index) {
            quad->AddComponent<AheadOfDrawing>();
        }
    }
    std::vector<Weak<SceneObject>> hidden;
    const Ref<AheadOfDrawing> filler = SceneObject::Create("filler")->AddComponent<AheadOfDrawing>();
    for (int index = 0; index < 3; ++index) {
        hidden.push_back(AddQuads(40));
        hidden.back().Lock()->SetActive(false);
        for (const Ref<SceneObject>& quad : hidden.back().Lock()->Children()) {
            filler->Graphics.push_back(quad->GetComponent<QuadGraphic>());
        }
    }
    Step();
    old.Lock()->Destroy();
    Step(10); // all of it let go of
    ASSERT_GT(PostponedFreesLeft(), 3 * 64U);

    // As a list that scrolls brings rows into view in every frame.
    std::vector<std::int64_t> freed;
    for (const Weak<SceneObject>& group : hidden) {
        group.Lock()->SetActive(true);
        const std::int64_t live = Object::LiveCount();
        Step();
        EXPECT_GT(runtime.LastFrame().MeshesMoved, 32);
        freed.push_back(live - Object::LiveCount());
    }
    EXPECT_EQ(freed[0], 0);
    EXPECT_GT(freed[1], 0);
    EXPECT_GT(freed[2], 0);
}

TEST_F(RuntimeTest, AScreenThatFillsManyMeshesInEveryFrameStillFreesTheOneThatItReplaced) {
    const Weak<SceneObject> old = AddQuads(3);
    Step();

    old.Lock()->Destroy();
    const Weak<SceneObject> busy = AddQuads(40);
    for (int frame = 0; frame < 10; ++frame) {
        for (const Ref<SceneObject>& quad : busy.Lock()->Children()) {
            quad->GetComponent<QuadGraphic>()->InvalidateMesh();
        }
        Step();
        EXPECT_GT(runtime.LastFrame().MeshesRebuilt, 32);
    }
    EXPECT_EQ(PostponedFreesLeft(), 0U);
}

/// A chain of objects, as a closed screen's presenter holds its views, that one reference keeps.
class Link final : public Object {
public:
    static Ref<Link> Chain(int length) {
        Ref<Link> first;
        for (int index = 0; index < length; ++index) {
            const Ref<Link> link = Make<Link>();
            link->next = std::move(first);
            first = link;
        }
        return first;
    }

private:
    Ref<Link> next;
};

/// Lets go of what it holds in the phase of the frame that it is told.
class LettingGo final : public Component {
public:
    enum class Phase { FixedStep, Frame, LateFrame };
    Phase When = Phase::Frame;
    Ref<Link> Held;

private:
    void OnAttach() override {
        ListenTo(FramePhase::FixedStep);
        ListenTo(FramePhase::Frame);
        ListenTo(FramePhase::LateFrame);
    }
    void OnFixedStep(float /*deltaTime*/) override { LetGoIn(Phase::FixedStep); }
    void OnFrame(float /*deltaTime*/) override { LetGoIn(Phase::Frame); }
    void OnLateFrame(float /*deltaTime*/) override { LetGoIn(Phase::LateFrame); }
    void LetGoIn(Phase phase) {
        if (phase == When) {
            Held = nullptr;
        }
    }
};

TEST_F(RuntimeTest, WhatAnyPhaseOfAFrameLetsGoIsFreedOverTheFramesAfterIt) {
    constexpr int Length = 1000;
    enum class By { FixedStep, Frame, LateFrame, PostedWork };
    for (const By by : {By::FixedStep, By::Frame, By::LateFrame, By::PostedWork}) {
        SCOPED_TRACE(static_cast<int>(by));
        const Ref<LettingGo> letting = SceneObject::Create("letting go")->AddComponent<LettingGo>();
        Ref<Link> chain = Link::Chain(Length);
        if (by == By::PostedWork) {
            MainThread::Post([held = std::move(chain)]() mutable { held = nullptr; });
        } else {
            letting->When = static_cast<LettingGo::Phase>(static_cast<int>(by));
            letting->Held = std::move(chain);
        }
        const std::int64_t live = Object::LiveCount();

        Step();
        EXPECT_GT(PostponedFreesLeft(), 0U);
        EXPECT_GT(Object::LiveCount(), live - Length / 10);
        for (int frame = 0; frame < 100 && PostponedFreesLeft() > 0; ++frame) {
            Step();
        }
        EXPECT_EQ(PostponedFreesLeft(), 0U);
        EXPECT_LE(Object::LiveCount(), live - Length);
        letting->Owner().Destroy();
        Step();
    }
}

/// Hands work to another thread in its first fixed step, before the frame's pass of the main thread's queue, and posts
/// from the main thread in its late phase. The work ends, and posts to the main thread, when it is told to: in the fixed
/// step, so before the pass, as a quick thread's would; in the frame's next phase, after the pass; or after the frame, as a
/// thread on a busy machine's would, which the driver then waits for.
class HandingOver final : public Component {
public:
    enum class Ending { BeforeThePass, AfterThePass, AfterTheFrame };

    Ending WorkEnds = Ending::BeforeThePass;
    std::vector<std::string> Ran;

    void EndWork() {
        if (worker.joinable()) {
            release.release();
            worker.join();
        }
    }

private:
    void OnAttach() override {
        ListenTo(FramePhase::FixedStep);
        ListenTo(FramePhase::Frame);
        ListenTo(FramePhase::LateFrame);
    }
    void OnDestroy() override { EndWork(); }

    void OnFixedStep(float /*deltaTime*/) override {
        if (std::exchange(isHandedOver, true)) {
            return;
        }
        worker = std::thread([this, busy = OutstandingWork()] {
            release.acquire();
            MainThread::Post([this] { Ran.emplace_back("worker"); });
        });
        EndIf(Ending::BeforeThePass);
    }
    void OnFrame(float /*deltaTime*/) override { EndIf(Ending::AfterThePass); }
    void OnLateFrame(float /*deltaTime*/) override {
        if (!std::exchange(isPosted, true)) {
            MainThread::Post([this] { Ran.emplace_back("main"); });
        }
    }

    void EndIf(Ending ending) {
        if (WorkEnds == ending) {
            EndWork();
        }
    }

    bool isHandedOver = false;
    bool isPosted = false;
    std::binary_semaphore release{0};
    std::thread worker;
};

TEST_F(RuntimeTest, WorkHandedOverInAFrameIsTakenUpInTheNextAfterTheMainThreadsOwnHoweverQuicklyItEnds) {
    using enum HandingOver::Ending;
    for (const HandingOver::Ending ending : {BeforeThePass, AfterThePass, AfterTheFrame}) {
        SCOPED_TRACE(static_cast<int>(ending));
        const Ref<HandingOver> handing = SceneObject::Create("handing over")->AddComponent<HandingOver>();
        handing->WorkEnds = ending;

        Step();
        EXPECT_THAT(handing->Ran, testing::IsEmpty());
        handing->EndWork();
        Step();
        EXPECT_THAT(handing->Ran, testing::ElementsAre("main", "worker"));
        handing->Owner().Destroy();
        Step();
    }
}

/// A runtime that draws every frame, as one with a window does, and so comes to rest.
class DrawingRuntimeTest : public RuntimeTest {
protected:
    DrawingRuntimeTest() : RuntimeTest(1, true) {}

    static long ResidentKilobytes() {
        std::ifstream statm("/proc/self/statm");
        long size = 0;
        long resident = 0;
        statm >> size >> resident;
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    }

    static void AwaitWorkMeanwhile() {
        while (OutstandingWork::Any()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(DrawingRuntimeTest, LettingTheShaderCompilerGoGivesBackTheCodeOfTheDevicesLibrariesWhichDrawAsBefore) {
    AddQuads(3);
    Step();
    const Bitmap drawn = runtime.Capture();
    const auto residentCode = [] {
        int pages = 0;
        LoadedCode::ForEachCodeLoadedSince(LoadedCode::Linked(),
                                           [&](std::span<const std::byte> segment) { pages += ResidentPagesWithin(segment); });
        return pages;
    };
    // What the first frame drew and compiled with came back after the window gave back its libraries' setup.
    const int drawing = residentCode();
    ASSERT_GT(drawing, 64);

    runtime.ReleaseShaderCompiler();
    const int released = residentCode();
    EXPECT_LT(released, drawing / 4);
    // Drawing again, with what is compiled already, brings back a little of it.
    const Bitmap drawnAgain = runtime.Capture();
    EXPECT_EQ(drawnAgain.Bytes, drawn.Bytes);
    EXPECT_GT(residentCode(), released);
}

/// Puts a picture on its material in the first frame, and waits there until it has been decoded, as a machine with a core to
/// spare would find it by the time the frame draws.
class PictureDecodedAtOnce final : public Component {
public:
    Ref<Material> Shown = Make<Material>(Shader::Find("AlphaSelfIllum"));

private:
    void OnAttach() override { ListenTo(FramePhase::Frame); }
    void OnFrame(float /*deltaTime*/) override {
        if (std::exchange(isLoaded, true)) {
            return;
        }
        Shown->SetMainTexture(Texture::Load("Dot"));
        while (OutstandingWork::Any()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool isLoaded = false;
};

TEST_F(DrawingRuntimeTest, APictureIsLeftOutOfTheFrameThatBeganDecodingItHoweverSoonItWasDecoded) {
    const TemporaryResources resources;
    resources.AddPicture("Dot", {1, 1, {0, 0, 255, 255}});
    const auto picture = SceneObject::Create("picture")->AddComponent<PictureDecodedAtOnce>();
    AddObject({0, 0, 10, 10})->AddComponent<QuadGraphic>(picture->Shown);

    // The frame that loads it, the one after that draws it, and rest.
    for (const bool isDrawn : {true, true, false}) {
        Step();
        EXPECT_EQ(runtime.LastFrame().IsDrawn, isDrawn);
    }
    EXPECT_THAT(runtime.Capture().At(5, 5), IsColor(Blue));
}

// The sanitizers' allocators keep their pages in a way of their own.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
TEST_F(DrawingRuntimeTest, AScreenThatComesToRestGivesBackWhatTheAllocatorHoldsFree) {
    AddQuads(3);
    Step();
    ASSERT_TRUE(runtime.LastFrame().IsDrawn);

    // Blocks that the allocator takes from its pool rather than mapping them on their own, each with a small one after
    // it that stays, so that the pool keeps the pages of the freed ones.
    constexpr std::size_t BlockBytes = 128 * 1024;
    std::vector<std::unique_ptr<char[]>> freed;
    std::vector<std::unique_ptr<char[]>> kept;
    for (int block = 0; block < 128; ++block) {
        freed.push_back(std::make_unique_for_overwrite<char[]>(BlockBytes));
        std::memset(freed.back().get(), 1, BlockBytes);
        kept.push_back(std::make_unique<char[]>(16));
    }
    freed.clear();
    const long before = ResidentKilobytes();

    // A pause in an animation is not rest.
    RunFor(0.5f);
    AwaitWorkMeanwhile();
    EXPECT_FALSE(runtime.LastFrame().IsDrawn);
    EXPECT_GT(ResidentKilobytes(), before - 4 * 1024);

    RunFor(0.6f);
    AwaitWorkMeanwhile();
    EXPECT_LT(ResidentKilobytes(), before - 12 * 1024);
}

TEST_F(DrawingRuntimeTest, PicturesFreedWhileFramesAreDrawnGiveTheirMemoryBackAtOnce) {
    AddQuads(3);
    Step();

    // In a process of its own: the room that other tests have freed in the pools would take the pictures in.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Pictures of the sizes that screens load and a software device keeps, from a quarter of a megabyte to more
            // than a full screen, each with a small block after it that stays, as the objects made beside them do.
            std::vector<Bitmap> pictures;
            std::vector<std::unique_ptr<char[]>> kept;
            for (const int side : {256, 300, 400, 512, 700}) {
                for (int copy = 0; copy < 4; ++copy) {
                    pictures.push_back(
                        {.Width = side, .Height = side, .Bytes = std::vector<std::uint8_t>(std::size_t{4} * side * side, 1)});
                    kept.push_back(std::make_unique<char[]>(16));
                }
            }
            const long held = ResidentKilobytes();

            // Not at rest: nothing is given back for that.
            pictures.clear();
            const long givenBack = held - ResidentKilobytes();
            std::fprintf(stderr, "%ld KB given back\n", givenBack);
            std::_Exit(givenBack > 12 * 1024 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "given back");
}

/// A background under a cover that moves in every frame, so that each frame is drawn whole and the next one starts from the
/// background kept, unless the background has moved too.
class KeptStartTest : public DrawingRuntimeTest {
protected:
    KeptStartTest() {
        background->AddComponent<QuadGraphic>(ColorMaterial(Blue));
        cover->AddComponent<QuadGraphic>(ColorMaterial(Red));
        DrawFrames(8, 4);
    }

    /// The pages that the frames fault in, with the background moved in every `backgroundEvery` of them.
    long DrawFrames(int frames, int backgroundEvery) {
        const long before = Faults();
        for (int frame = 0; frame < frames; ++frame) {
            Nudge(*cover, frame);
            if (frame % backgroundEvery == 0) {
                Nudge(*background, frame / backgroundEvery);
            }
            Step();
            EXPECT_TRUE(runtime.LastFrame().IsDrawn);
        }
        return Faults() - before;
    }

    static void Nudge(SceneObject& object, int time) {
        object.Transform().SetAnchoredPosition(object.Transform().AnchoredPosition() + Vector2(time % 2 == 0 ? 1 : -1, 0));
    }

    static long Faults() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }

    /// A picture of the frame.
    static constexpr long PicturePages = 322;

    Ref<SceneObject> background = AddObject({-1, -1, 392, 846});
    Ref<SceneObject> cover = AddObject({0, 0, 390, 700});
};

TEST_F(KeptStartTest, FramesThatShareTheirStartWithTheLastOnlyNowAndThenFaultInNoPictureAnew) {
    EXPECT_LT(DrawFrames(40, 4), PicturePages);
}

TEST_F(KeptStartTest, AStartThatNoFrameHasKeptForTenFramesOrAtRestIsLetGo) {
    // Ten frames that share nothing, and then one that keeps its start.
    DrawFrames(10, 1);
    EXPECT_GT(DrawFrames(2, 2), PicturePages * 3 / 4);

    // A frame that shares nothing, and then rest.
    DrawFrames(2, 1);
    Nudge(*background, 0);
    Nudge(*cover, 0);
    Step();
    RunFor(1.2f);
    EXPECT_FALSE(runtime.LastFrame().IsDrawn);
    EXPECT_GT(DrawFrames(2, 2), PicturePages * 3 / 4);
}
#endif

} // namespace
} // namespace Quandrel::Engine
