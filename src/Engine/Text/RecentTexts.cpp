#include "Engine/Text/RecentTexts.h"

#include "Engine/Platform/ContentReport.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

namespace Quandrel::Engine {

namespace {

std::size_t Mixed(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2));
}

struct ShapedSlot {
    std::string Text;
    TextSettings Settings;
    RecentTexts::Shaped Glyphs;
};

struct LaidOutSlot {
    RecentTexts::Shaped Glyphs;
    TextSettings Settings;
    Rect Rectangle;
    RecentTexts::LaidOut Layout;
};

template <typename Slot>
Slot& SlotOf(std::size_t hash) {
    static std::array<Slot, RecentTexts::Slots> slots;
    return slots[hash % slots.size()];
}

} // namespace

RecentTexts::Shaped RecentTexts::Shape(std::string_view text, const TextSettings& settings) {
    std::size_t hash = std::hash<std::string_view>{}(text);
    hash = Mixed(hash, std::hash<const Font*>{}(settings.Font));
    hash = Mixed(hash, static_cast<std::size_t>(settings.Style));
    ShapedSlot& slot = SlotOf<ShapedSlot>(hash);
    if (slot.Glyphs && slot.Text == text && ShapesAlike(slot.Settings, settings)) {
        return slot.Glyphs;
    }

    const std::size_t reportsBefore = ContentReport::MissingReports();
    auto glyphs = std::make_shared<const ShapedText>(ShapeText(text, settings));
    if (ContentReport::MissingReports() == reportsBefore) {
        slot = {.Text = std::string(text), .Settings = settings, .Glyphs = glyphs};
    }
    return glyphs;
}

RecentTexts::LaidOut RecentTexts::LayOut(const Shaped& glyphs, const TextSettings& settings, const Rect& rectangle) {
    std::size_t hash = std::hash<const ShapedText*>{}(glyphs.get());
    hash = Mixed(hash, std::bit_cast<std::uint32_t>(rectangle.width));
    hash = Mixed(hash, std::bit_cast<std::uint32_t>(rectangle.height));
    hash = Mixed(hash, std::bit_cast<std::uint32_t>(settings.FontSize));
    LaidOutSlot& slot = SlotOf<LaidOutSlot>(hash);
    if (slot.Layout && slot.Glyphs == glyphs && slot.Rectangle == rectangle && slot.Settings == settings) {
        return slot.Layout;
    }

    // A line cut short may take an ellipsis that no font has.
    const std::size_t reportsBefore = ContentReport::MissingReports();
    auto layout = std::make_shared<const TextLayout>(LayOutText(*glyphs, settings, rectangle));
    if (ContentReport::MissingReports() == reportsBefore) {
        slot = {.Glyphs = glyphs, .Settings = settings, .Rectangle = rectangle, .Layout = layout};
    }
    return layout;
}

} // namespace Quandrel::Engine
