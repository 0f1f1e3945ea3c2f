#include "Engine/Renderer/Damage.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace Quandrel::Engine {

namespace {

/// Adds a rectangle to disjoint ones, joining it with each that it overlaps.
void Add(std::vector<PixelRect>& parts, PixelRect part) {
    if (part.IsEmpty()) {
        return;
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (auto other = parts.begin(); other != parts.end(); ++other) {
            if (other->Overlaps(part)) {
                part = part.Around(*other);
                parts.erase(other);
                joined = true;
                break;
            }
        }
    }
    parts.push_back(part);
}

/// Joins the two parts whose joining adds the least area, until no more than `most` are left.
void Reduce(std::vector<PixelRect>& parts, std::size_t most) {
    while (parts.size() > std::max<std::size_t>(most, 1)) {
        double leastAdded = std::numeric_limits<double>::infinity();
        std::size_t first = 0;
        std::size_t second = 1;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const double added = parts[i].Around(parts[j]).Area() - parts[i].Area() - parts[j].Area();
                if (added < leastAdded) {
                    leastAdded = added;
                    first = i;
                    second = j;
                }
            }
        }
        const PixelRect joined = parts[first].Around(parts[second]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(second));
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(first));
        Add(parts, joined);
    }
}

/// Calls `unshared` with each step of either side that is left out of the most steps that both sides take in the same order.
/// Between sides too long to compare each step of one with each of the other, that is every step.
template <typename Unshared>
void ForEachUnshared(std::span<const StepTrace> now, std::span<const StepTrace> then, Unshared&& unshared) {
    constexpr std::size_t MostCompared = 1 << 16;
    const std::size_t width = then.size() + 1;
    if (now.size() * then.size() > MostCompared) {
        std::ranges::for_each(now, unshared);
        std::ranges::for_each(then, unshared);
        return;
    }

    // How many steps both sides share from each pair of places on.
    std::vector<std::uint32_t> shared((now.size() + 1) * width);
    for (std::size_t i = now.size(); i-- > 0;) {
        for (std::size_t j = then.size(); j-- > 0;) {
            shared[i * width + j] = now[i].Look == then[j].Look
                                        ? shared[(i + 1) * width + j + 1] + 1
                                        : std::max(shared[(i + 1) * width + j], shared[i * width + j + 1]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < now.size() && j < then.size()) {
        if (now[i].Look == then[j].Look) {
            ++i;
            ++j;
        } else if (shared[(i + 1) * width + j] >= shared[i * width + j + 1]) {
            unshared(now[i++]);
        } else {
            unshared(then[j++]);
        }
    }
    std::for_each(now.begin() + static_cast<std::ptrdiff_t>(i), now.end(), unshared);
    std::for_each(then.begin() + static_cast<std::ptrdiff_t>(j), then.end(), unshared);
}

} // namespace

PixelRect PixelRect::Around(const PixelRect& other) const {
    if (IsEmpty()) {
        return other;
    }
    if (other.IsEmpty()) {
        return *this;
    }
    return {glm::min(Min, other.Min), glm::max(Max, other.Max)};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
}

std::vector<PixelRect> ChangedParts(std::span<const StepTrace> steps, std::span<const StepTrace> last, PixelSize size,
                                    std::size_t most) {
    const auto isSame = [](const StepTrace& one, const StepTrace& other) { return one.Look == other.Look; };
    // The steps that both frames begin and end with, and as many of the others as both take in the same order: a pixel that
    // none of the rest reaches is drawn by the same steps in both.
    const std::size_t fewest = std::min(steps.size(), last.size());
    const auto begun = static_cast<std::size_t>(std::ranges::mismatch(steps, last, isSame).in1 - steps.begin());
    std::size_t ended = 0;
    while (ended < fewest - begun && isSame(steps[steps.size() - 1 - ended], last[last.size() - 1 - ended])) {
        ++ended;
    }
    const std::span<const StepTrace> now = steps.subspan(begun, steps.size() - begun - ended);
    const std::span<const StepTrace> then = last.subspan(begun, last.size() - begun - ended);

    const PixelRect whole{{0, 0}, size};
    std::vector<PixelRect> parts;
    bool isWhole = false;
    const auto add = [&](const StepTrace& step) {
        Add(parts, step.Reach.Intersection(whole));
        isWhole |= !parts.empty() && parts.back() == whole;
    };
    ForEachUnshared(now, then, add);
    if (isWhole) {
        return {whole};
    }
    Reduce(parts, most);
    return parts;
}

} // namespace Quandrel::Engine
