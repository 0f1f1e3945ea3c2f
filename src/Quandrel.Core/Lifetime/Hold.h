#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel {

/// A scope's hold on an object: it keeps the object alive and calls one of its members as the scope ends, as a parent
/// disposes a child or a user lets go of a resource. Unlike an action made for the purpose, it is no callback of its own,
/// so a scope that thousands of controls, materials and textures join allocates nothing for their holds.
class Hold {
public:
    /// `Hold::Of<&QdTexture::Release>(*texture)`.
    template <auto Member, class T>
    static Hold Of(T& object) {
        Hold hold;
        hold.kept = Ref<Object>(&object);
        hold.target = &object;
        hold.call = [](void* target) { (static_cast<T*>(target)->*Member)(); };
        return hold;
    }

    /// Does nothing once the object has ended, as one whose constructor threw, or that lived on the stack, has.
    void operator()() const {
        if (!kept.IsEnded()) {
            call(target);
        }
    }

    /// Two holds are equal when they call the same member of the same object.
    bool operator==(const Hold& other) const { return target == other.target && call == other.call; }

private:
    Hold() = default;

    Ref<Object> kept;
    void* target = nullptr;
    void (*call)(void* target) = nullptr;
};

} // namespace Quandrel
