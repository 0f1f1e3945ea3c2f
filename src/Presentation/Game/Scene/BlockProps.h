#pragma once

#include "Quandrel.Core/Math/QdVector.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"

namespace Quandrel::Games::Vtx {

// Plain look-alikes put together from coloured primitives, for trying things out without any art.

/// A table with its net. Its origin is the middle of the top.
class Table_Proto final : public Prop {
public:
    static constexpr float NetHeight = 0.1525f;
    static constexpr float NetWidth = 1.83f;

    static Ref<Table_Proto> Create(const CreateArgs& args);
};

/// A low rectangular wall around the court.
class Barriers final : public Prop {
public:
    static Ref<Barriers> Create(const CreateArgs& args);
};

class Bat final : public Prop {
public:
    static Ref<Bat> Create(const CreateArgs& args);

    QdVector3 Position() const;

    /// Degrees, each in [0, 360).
    QdVector3 RotationEuler() const;
};

} // namespace Quandrel::Games::Vtx
