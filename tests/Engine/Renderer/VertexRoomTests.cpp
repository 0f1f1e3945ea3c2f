#include "Engine/Renderer/VertexRoom.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Quandrel::Engine {
namespace {

/// A buffer in which each vertex holds the placement that wrote it and its look, and the meshes that take room in it.
class Buffer {
public:
    struct Mesh {
        int Owner = 0;
        std::uint64_t Placement = 0;
        std::size_t Count = 0;
        std::uint64_t Look = 0;
    };
    struct Vertex {
        std::uint64_t Placement = 0;
        std::uint64_t Look = 0;
    };

    /// Takes room for the meshes in order, writes those that are not held, and gives where each one is.
    std::vector<VertexRoom::Taken> Frame(const std::vector<Mesh>& meshes) {
        room.BeginFrame();
        std::vector<VertexRoom::Taken> taken;
        for (const Mesh& mesh : meshes) {
            taken.push_back(room.Take(&owners.at(static_cast<std::size_t>(mesh.Owner)), mesh.Placement, mesh.Look, mesh.Count));
            const VertexRoom::Taken& place = taken.back();
            if (place.First + mesh.Count > vertices.size()) {
                vertices.resize(place.First + mesh.Count);
            }
            const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(place.First);
            const auto end = first + static_cast<std::ptrdiff_t>(mesh.Count);
            if (place.Held) {
                EXPECT_TRUE(std::all_of(first, end, [&](const Vertex& vertex) { return vertex.Placement == mesh.Placement; }))
                    << "mesh " << mesh.Owner << " is held where another wrote";
            }
            // Held but for their positions, which the placement stands for, where they were written with the same look.
            if (place.LooksHeld) {
                EXPECT_TRUE(std::all_of(first, end, [&](const Vertex& vertex) { return vertex.Look == mesh.Look; }))
                    << "mesh " << mesh.Owner << " looks held where it was written with another look";
            } else {
                std::fill(first, end, Vertex{.Look = mesh.Look});
            }
            std::for_each(first, end, [&](Vertex& vertex) { vertex.Placement = mesh.Placement; });
        }
        vertices.resize(room.EndFrame());
        // Each mesh's vertices are still its own once all are written: no two share any room.
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(taken[i].First);
            EXPECT_TRUE(std::all_of(first, first + static_cast<std::ptrdiff_t>(meshes[i].Count),
                                    [&](const Vertex& vertex) { return vertex.Placement == meshes[i].Placement; }))
                << "mesh " << meshes[i].Owner << " shares its room";
        }
        return taken;
    }

    std::size_t Length() const { return vertices.size(); }

private:
    std::vector<char> owners = std::vector<char>(64);
    std::vector<Vertex> vertices;
    VertexRoom room;
};

std::vector<std::size_t> Firsts(const std::vector<VertexRoom::Taken>& taken) {
    std::vector<std::size_t> firsts;
    for (const VertexRoom::Taken& place : taken) {
        firsts.push_back(place.First);
    }
    return firsts;
}

std::vector<bool> Held(const std::vector<VertexRoom::Taken>& taken) {
    std::vector<bool> held;
    for (const VertexRoom::Taken& place : taken) {
        held.push_back(place.Held);
    }
    return held;
}

std::vector<bool> LooksHeld(const std::vector<VertexRoom::Taken>& taken) {
    std::vector<bool> held;
    for (const VertexRoom::Taken& place : taken) {
        held.push_back(place.LooksHeld);
    }
    return held;
}

// Each mesh keeps its place while it fits, whatever comes and goes before it; one that grows, or a new one, takes room let
// go of, or room at the end.
TEST(VertexRoomTest, AMeshKeepsItsPlaceWhileItFitsAndOnlyWhatChangedIsWritten) {
    Buffer buffer;
    using testing::ElementsAre;
    EXPECT_THAT(Firsts(buffer.Frame({{0, 1, 4}, {1, 2, 8}, {2, 3, 4}, {3, 4, 4}})), ElementsAre(0, 4, 12, 16));
    EXPECT_THAT(Held(buffer.Frame({{0, 1, 4}, {1, 2, 8}, {2, 3, 4}, {3, 4, 4}})), ElementsAre(true, true, true, true));

    // Filled anew at a smaller size, and then at a larger one than its room.
    EXPECT_THAT(Firsts(buffer.Frame({{0, 1, 4}, {1, 5, 6}, {2, 3, 4}, {3, 4, 4}})), ElementsAre(0, 4, 12, 16));
    const std::vector<VertexRoom::Taken> grown = buffer.Frame({{0, 1, 4}, {1, 6, 12}, {2, 3, 4}, {3, 4, 4}});
    EXPECT_THAT(Firsts(grown), ElementsAre(0, 20, 12, 16));
    EXPECT_THAT(Held(grown), ElementsAre(true, false, true, true));
    // The room it let go of is the first that a new mesh of its old size takes.
    EXPECT_THAT(Firsts(buffer.Frame({{0, 1, 4}, {1, 6, 12}, {5, 8, 8}, {2, 3, 4}, {3, 4, 4}})), ElementsAre(0, 20, 4, 12, 16));

    // Hidden: the meshes after it keep their places. A new one takes the room let go of.
    const std::vector<VertexRoom::Taken> hidden = buffer.Frame({{1, 6, 12}, {2, 3, 4}, {3, 4, 4}});
    EXPECT_THAT(Firsts(hidden), ElementsAre(20, 12, 16));
    EXPECT_THAT(Held(hidden), ElementsAre(true, true, true));
    const std::vector<VertexRoom::Taken> added = buffer.Frame({{4, 7, 6}, {1, 6, 12}, {2, 3, 4}, {3, 4, 4}});
    EXPECT_THAT(Firsts(added), ElementsAre(0, 20, 12, 16));
    EXPECT_THAT(Held(added), ElementsAre(false, true, true, true));
    // What the new one left of that room is taken by the next that fits in it.
    EXPECT_THAT(Firsts(buffer.Frame({{4, 7, 6}, {1, 6, 12}, {6, 9, 6}, {2, 3, 4}, {3, 4, 4}})), ElementsAre(0, 20, 6, 12, 16));

    // In another order, each found where it is.
    EXPECT_THAT(Held(buffer.Frame({{3, 4, 4}, {2, 3, 4}, {1, 6, 12}, {4, 7, 6}})), ElementsAre(true, true, true, true));

    // The last one gone, the buffer ends where the last one held ends.
    buffer.Frame({{3, 4, 4}, {2, 3, 4}, {4, 7, 6}});
    EXPECT_EQ(buffer.Length(), 20);
}

// A mesh that was only moved since it was last written finds all but its positions as it wrote them, where it keeps its
// room, in the last frame's order or out of it; one filled or recoloured anew, grown out of its room, or new does not.
TEST(VertexRoomTest, AMeshThatOnlyMovedFindsAllButItsPositionsWhereItKeepsItsRoom) {
    Buffer buffer;
    using testing::ElementsAre;
    buffer.Frame({{0, 1, 4, 10}, {1, 2, 4, 20}, {2, 3, 4, 30}, {3, 4, 4, 40}});
    // Moved, recoloured, unchanged, and grown as it was filled anew.
    const std::vector<VertexRoom::Taken> changed = buffer.Frame({{0, 5, 4, 10}, {1, 6, 4, 21}, {2, 3, 4, 30}, {3, 7, 8, 41}});
    EXPECT_THAT(Held(changed), ElementsAre(false, false, true, false));
    EXPECT_THAT(LooksHeld(changed), ElementsAre(true, false, true, false));
    // Out of the last frame's order, moved, and a new one.
    const std::vector<VertexRoom::Taken> reordered = buffer.Frame({{3, 8, 8, 41}, {0, 9, 4, 10}, {4, 10, 4, 50}});
    EXPECT_THAT(Held(reordered), ElementsAre(false, false, false));
    EXPECT_THAT(LooksHeld(reordered), ElementsAre(true, true, false));
}

// A screen that closes leaves room that the next one takes up; once most of the buffer is free, the meshes are placed anew
// from its start, one after the other.
TEST(VertexRoomTest, RoomLetGoOfIsTakenAgainAndAMostlyFreeBufferIsPlacedAnew) {
    Buffer buffer;
    std::vector<Buffer::Mesh> first;
    std::vector<Buffer::Mesh> second;
    for (int i = 0; i < 20; ++i) {
        first.push_back({i, static_cast<std::uint64_t>(i + 1), 300});
        second.push_back({20 + i, static_cast<std::uint64_t>(100 + i), 200});
    }
    buffer.Frame(first);
    EXPECT_EQ(buffer.Length(), 6000);
    // The frame that both are in, then the second one alone, and a third one in its place.
    std::vector<Buffer::Mesh> both = first;
    both.insert(both.end(), second.begin(), second.end());
    buffer.Frame(both);
    EXPECT_EQ(buffer.Length(), 10000);
    buffer.Frame(second);
    EXPECT_EQ(buffer.Length(), 10000);
    std::vector<Buffer::Mesh> third;
    for (int i = 0; i < 10; ++i) {
        third.push_back({40 + i, static_cast<std::uint64_t>(200 + i), 500});
    }
    std::vector<Buffer::Mesh> again = second;
    again.insert(again.end(), third.begin(), third.end());
    EXPECT_THAT(Firsts(buffer.Frame(again)).back(), 4500);
    EXPECT_EQ(buffer.Length(), 10000);

    // Only a few small meshes are left, one of them at the end: the next frame places them from the start.
    const std::vector<Buffer::Mesh> few = {{45, 205, 500}, {39, 119, 200}};
    EXPECT_THAT(Held(buffer.Frame(few)), testing::ElementsAre(true, true));
    EXPECT_EQ(buffer.Length(), 10000);
    const std::vector<VertexRoom::Taken> placedAnew = buffer.Frame(few);
    EXPECT_THAT(Firsts(placedAnew), testing::ElementsAre(0, 500));
    EXPECT_THAT(Held(placedAnew), testing::ElementsAre(false, false));
    EXPECT_EQ(buffer.Length(), 700);
    EXPECT_THAT(Held(buffer.Frame(few)), testing::ElementsAre(true, true));
}

// Frame after frame of meshes shown, hidden, reordered, moved, recoloured, filled anew, grown and shrunk: no mesh is ever
// held, nor held but for its positions, where another wrote or it wrote another look, and no two share room (which
// `Buffer` checks), and the buffer stays within about twice what the meshes hold.
TEST(VertexRoomTest, FrameAfterFrameOfChangesNoMeshIsHeldWhereAnotherWroteAndNoneShareRoom) {
    Buffer buffer;
    std::mt19937 random(11);
    const auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    std::vector<Buffer::Mesh> meshes;
    std::vector<bool> shown;
    std::uint64_t placements = 0;
    std::uint64_t looks = 0;
    std::size_t held = 0;
    for (int i = 0; i < 48; ++i) {
        meshes.push_back({i, ++placements, 4 * (1 + pick(12)), ++looks});
        shown.push_back(pick(3) != 0);
    }
    for (int frame = 0; frame < 400; ++frame) {
        for (int change = 0; change < 4; ++change) {
            const std::size_t i = pick(meshes.size());
            // Filled anew, perhaps at another size, or recoloured, takes another look; moved, only another placement.
            switch (pick(6)) {
            case 0: shown[i] = !shown[i]; break;
            case 1: std::swap(meshes[i], meshes[pick(meshes.size())]); break;
            case 2: meshes[i].Count = 4 * (1 + pick(40)); [[fallthrough]];
            case 3: meshes[i].Look = ++looks; [[fallthrough]];
            default: meshes[i].Placement = ++placements;
            }
        }
        std::vector<Buffer::Mesh> drawn;
        const std::size_t heldBefore = std::exchange(held, 0);
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            if (shown[i]) {
                drawn.push_back(meshes[i]);
                held += meshes[i].Count;
            }
        }
        buffer.Frame(drawn);
        // Until the frame after one that leaves too much free, which places the meshes anew.
        EXPECT_LE(buffer.Length(), 2 * heldBefore + 4096 + held) << "frame " << frame;
        if (testing::Test::HasFailure()) {
            FAIL() << "frame " << frame;
        }
    }
}

} // namespace
} // namespace Quandrel::Engine
