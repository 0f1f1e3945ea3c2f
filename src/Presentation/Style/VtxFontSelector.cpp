/*
 * Picks a font by comparing the role's address with the FontType objects, so an equal copy of a
 * role would not match. Diagnostics is settled first, whatever the text or locale; then the locale
 * may replace the role's font, and what is left goes to LatinFontFor.
 */
#include "Presentation/Style/VtxFontSelector.h"

#include "Presentation/Style/FontLibrary.h"
#include "Presentation/Style/FontType.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

namespace {

const Engine::Font* LatinFontFor(const IFontType* type) {
    if (type == &FontType::Conversational) {
        return FontLibrary::GrandstanderExtraBold();
    }
    if (type == &FontType::Informative) {
        return FontLibrary::JostSemiBold();
    }
    if (type != &FontType::Principal) {
        // A null type, or one not derived from FontType, gives a null role here, so the warning
        // carries no name. The principal font is returned all the same.
        const auto* const role = dynamic_cast<const FontType*>(type);
        QdLog::Warning(Format("Unexpected {0}: {1}", "FontType", role ? role->Name : ""));
    }
    return FontLibrary::SairaBlack();
}

/// A blank label may be given any text later.
bool IsPlainAscii(const Text& text) {
    // The byte is taken as unsigned because a UTF-8 byte such as 0xC3 would be negative as a
    // signed char and pass the test.
    return !text.IsNullOrWhitespace() && std::ranges::all_of(text.ToString(), [](unsigned char byte) { return byte < 128; });
}

} // namespace

const Engine::Font* VtxFontSelector::Select(const IFontType* type, bool forceLatin, const Text& text) {
    if (type == &FontType::Diagnostics) {
        return FontLibrary::Menlo();
    }

    if (!forceLatin && !IsPlainAscii(text)) {
        const Locale locale = localeProvider->Current();
        if (locale == Locale::Japanese) {
            return FontLibrary::NotoSansJP();
        }
        if (locale == Locale::Korean) {
            return FontLibrary::NotoSansKR();
        }
    }
    return LatinFontFor(type);
}

} // namespace Quandrel::Games::Vtx
