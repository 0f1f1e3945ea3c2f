/*
 * Derives the body and margins of the safe area from a display's safe rectangle. Its y counts from
 * the bottom of the screen, so it serves directly as the bottom margin, and the top margin is what
 * remains above.
 */
#include "Quandrel.Games.Core.Engine/Screen/SafeArea.h"

#include "Engine/Runtime.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <fmt/format.h>

namespace Quandrel::Games {

namespace {

// In canvas units.
constexpr float StatusBarHeight = 20;
constexpr float NotchHeight = 47;
constexpr float HomeBarHeight = 34;

} // namespace

SafeArea::SafeArea(const Engine::Rect& body, float marginTop, float marginBottom, float scaleFactor)
    : AspectRatio(body.width / body.height),
      Body(body),
      BodyScaled(body / scaleFactor),
      FullHeight(marginBottom + body.height + marginTop),
      MarginBottom(marginBottom),
      MarginBottomScaled(marginBottom / scaleFactor),
      MarginTop(marginTop),
      MarginTopScaled(marginTop / scaleFactor) {}

std::string SafeArea::ToString() const {
    return fmt::format(
        "(fullHeight:{:.0f} marginTop:{:.0f} marginBottom:{:.0f} body:(x:{:.0f}, y:{:.0f}, width:{:.0f}, height:{:.0f})) "
        "aspectRatio:{:.3f}",
        FullHeight, MarginTop, MarginBottom, Body.x, Body.y, Body.width, Body.height, AspectRatio);
}

SafeArea SafeAreaProvider::Get(const Engine::Rect& pixelRect, float scaleFactor) {
    return FromSafeRect(Engine::Runtime::Current().Display().SafeRect(), pixelRect, scaleFactor);
}

SafeArea SafeAreaProvider::FromSafeRect(Engine::Rect safeRect, const Engine::Rect& pixelRect, float scaleFactor) {
    if (eq(safeRect.height, pixelRect.height, 5)) {
        // Only the height shrinks, so the gap opens at the top. With a scale factor of 3, a full
        // rectangle 2400 high becomes 2340, which leaves a top margin of 60.
        safeRect.height -= StatusBarHeight * scaleFactor;
    }
    return {safeRect, pixelRect.height - (safeRect.y + safeRect.height), safeRect.y, scaleFactor};
}

// At a factor of 3, a screen 2532 high gives a rectangle at y 102 with height 2289, which leaves
// 141 above it.
Engine::Rect SafeAreaProvider::GetForEditor(const Engine::Rect& pixelRect, float scaleFactor) {
    return {0, HomeBarHeight * scaleFactor, pixelRect.width, pixelRect.height - (NotchHeight + HomeBarHeight) * scaleFactor};
}

} // namespace Quandrel::Games
