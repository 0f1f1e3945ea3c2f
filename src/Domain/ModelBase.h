#pragma once

#include <functional>
#include <ranges>
#include <utility>

namespace Quandrel::Games::Vtx {

/// Whether something has changed since the last save. The values combine as bits.
enum class Cleanliness {
    Clean = 0,
    Dirty = 1,
    VeryDirty = 2, ///< Asks for an important save, which is backed up at once.
};

constexpr Cleanliness operator|(Cleanliness a, Cleanliness b) {
    return static_cast<Cleanliness>(std::to_underlying(a) | std::to_underlying(b));
}

/// Change tracking for the profile and each of its savable parts.
class ModelBase {
public:
    /// A part with sub-parts reports theirs too, so compare the result; never switch on it.
    virtual Vtx::Cleanliness Cleanliness() const { return cleanliness; }

    void Clean() {
        cleanliness = Vtx::Cleanliness::Clean;
        OnClean();
    }

protected:
    explicit ModelBase(Vtx::Cleanliness cleanliness = Vtx::Cleanliness::Clean) : cleanliness(cleanliness) {}
    ModelBase(const ModelBase&) = default;
    ModelBase& operator=(const ModelBase&) = default;
    virtual ~ModelBase() = default;

    /// Overwrites the flag, also when it was `VeryDirty`.
    void Dirty() { cleanliness = Vtx::Cleanliness::Dirty; }
    void VeryDirty() { cleanliness = Vtx::Cleanliness::VeryDirty; }

    virtual void OnClean() {}

    /// This object's own flag combined with those of `parts`, a range of parts or of pointers to them.
    template <std::ranges::range Parts>
    Vtx::Cleanliness GetCleanlinessWith(const Parts& parts) const {
        auto combined = cleanliness;
        for (const auto& part : parts) {
            combined = combined | std::invoke(&ModelBase::Cleanliness, part);
        }
        return combined;
    }

    template <std::ranges::range Parts>
    static void CleanAll(Parts&& parts) {
        for (auto& part : parts) {
            std::invoke(&ModelBase::Clean, part);
        }
    }

private:
    Vtx::Cleanliness cleanliness;
};

} // namespace Quandrel::Games::Vtx
