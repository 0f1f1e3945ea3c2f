/*
 * Keeps a layer's ordinal and a mask of layers apart as types, so that one is not taken for the
 * other.
 */
#pragma once

#include "Engine/Scene/Layers.h"
#include "Quandrel.Games.Core.Engine/QdEngineException.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Quandrel::Games {

class MissingLayerException : public QdEngineException {
public:
    explicit MissingLayerException(std::string_view name)
        : QdEngineException("Unable to find layer with name: '" + std::string(name) + "'") {}
};

/// One of the engine's layers.
struct Layer {
    int Value = 0;

    constexpr Layer() = default;
    constexpr explicit Layer(int value) : Value(value) {}
    explicit Layer(std::string_view name) : Value(NameToLayerOrdinal(name)) {}

    /// Throws `MissingLayerException`.
    static int NameToLayerOrdinal(std::string_view name);

    // Implicit, so a layer goes wherever an ordinal is wanted; the way back from an int has to be
    // spelt out.
    constexpr operator int() const { return Value; }
    std::string ToString() const;
};

/// A set of layers.
struct LayerMask {
    int Value = 0;

    static const LayerMask AllLayers;

    // The int is a set of bits, not an ordinal: LayerMask(3) has two bits set, while
    // LayerMask(Layer(3)) is the mask of layer 3.
    constexpr explicit LayerMask(int value) : Value(value) {}
    constexpr LayerMask(Layer layer) : Value(Engine::Layers::MaskOf(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            Value |= Engine::Layers::MaskOf(layer);
        }
    }

    // Leaves this mask unchanged. Bits absent here have no effect: 0b110 without 0b011 is 0b100.
    [[nodiscard]] constexpr LayerMask Remove(LayerMask layers) const { return LayerMask(Value & ~layers.Value); }
};

inline constexpr LayerMask LayerMask::AllLayers(Engine::Layers::AllMask);

} // namespace Quandrel::Games
