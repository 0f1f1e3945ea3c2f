#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Renderer/DrawList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace Quandrel::Engine {

/// The vertices that a list draws, in the order in which its indices take them, wherever they are in its buffer.
inline std::vector<Vertex> DrawnVertices(const DrawList& list) {
    std::vector<Vertex> drawn;
    for (const std::uint32_t index : list.Geometry().Indices) {
        drawn.push_back(list.Geometry().Vertices.at(index));
    }
    return drawn;
}

/// Builds the list again and expects it to draw what a list built anew does: the same vertices in the same draw calls.
inline void ExpectLikeANewList(DrawList& kept, const std::string& step) {
    SCOPED_TRACE(step);
    kept.Build();
    DrawList fresh;
    fresh.Build();
    const std::vector<Vertex> vertices = DrawnVertices(kept);
    const std::vector<Vertex> freshVertices = DrawnVertices(fresh);
    ASSERT_EQ(vertices.size(), freshVertices.size());
    EXPECT_EQ(std::memcmp(vertices.data(), freshVertices.data(), vertices.size() * sizeof(Vertex)), 0);
    // What the kept list remembers of its vertices must not keep it from seeing that they changed.
    EXPECT_EQ(kept.Looks(), fresh.Looks());
    // Each list has a material of its own for meshes without one.
    const auto batches = [](const DrawList& list) {
        std::vector<std::tuple<const Material*, const Texture*, std::size_t, std::size_t>> all;
        for (const DrawList::Pass& pass : list.Passes()) {
            for (const DrawList::Batch& batch : pass.Batches) {
                all.emplace_back(batch.Material.Get(), batch.MainTexture.Get(), batch.FirstIndex, batch.IndexCount);
            }
        }
        return all;
    };
    const auto keptBatches = batches(kept);
    const auto freshBatches = batches(fresh);
    ASSERT_EQ(keptBatches.size(), freshBatches.size());
    for (std::size_t i = 0; i < keptBatches.size(); ++i) {
        const auto [keptMaterial, keptTexture, keptFirst, keptCount] = keptBatches[i];
        const auto [freshMaterial, freshTexture, freshFirst, freshCount] = freshBatches[i];
        EXPECT_TRUE(keptMaterial->DrawsLike(*freshMaterial)) << "batch " << i;
        EXPECT_EQ(std::tie(keptTexture, keptFirst, keptCount), std::tie(freshTexture, freshFirst, freshCount)) << "batch " << i;
    }
}

/// A change to what is drawn, and how many of the meshes then drawn have their draw call looked for, where that matters.
struct SearchingStep {
    std::string Step;
    std::function<void()> Change;
    std::optional<int> Searched;
};

/// Makes each change in turn: the kept list must then draw what a list built anew does, looking for as many draw calls.
inline void ExpectStepsLikeANewList(DrawList& kept, std::span<const SearchingStep> steps) {
    for (const auto& [step, change, searched] : steps) {
        change();
        ExpectLikeANewList(kept, step);
        if (searched) {
            EXPECT_EQ(kept.RunsSearched(), *searched) << step;
        }
    }
}

} // namespace Quandrel::Engine
