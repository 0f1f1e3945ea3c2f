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
    // The steps that both frames begin and end with, and those between, which are compared one to one where there are as
    // many in each frame; a pixel that none of the others reaches is drawn by the same steps in both.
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
    for (std::size_t i = 0; i < std::max(now.size(), then.size()); ++i) {
        const bool isPaired = now.size() == then.size();
        if (isPaired && isSame(now[i], then[i])) {
            continue;
        }
        for (const PixelRect& reach :
             {i < now.size() ? now[i].Reach : PixelRect{}, i < then.size() ? then[i].Reach : PixelRect{}}) {
            Add(parts, reach.Intersection(whole));
            if (!parts.empty() && parts.back() == whole) {
                return {whole};
            }
        }
    }
    Reduce(parts, most);
    return parts;
}

} // namespace Quandrel::Engine
