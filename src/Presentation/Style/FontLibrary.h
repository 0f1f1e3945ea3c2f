#pragma once

#include "Engine/Text/Font.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Localisation/Locale.h"

#include <string_view>

namespace Quandrel::Games::Vtx {

/// The game's six fonts.
class FontLibrary final : public virtual Object {
public:
    static constexpr std::string_view GrandstanderExtraBoldSDF = "Grandstander-ExtraBold SDF";
    static constexpr std::string_view JostSemiBoldSDF = "Jost-SemiBold SDF";
    static constexpr std::string_view MenloSDF = "Menlo SDF";
    static constexpr std::string_view NotoSansJPSDF = "NotoSansJP-Black SDF";
    static constexpr std::string_view NotoSansKRSDF = "NotoSansKR-Black SDF";
    static constexpr std::string_view SairaBlackSdf = "Saira-Black SDF";

    static const Engine::Font* GrandstanderExtraBold() { return Load(GrandstanderExtraBoldSDF); }
    static const Engine::Font* JostSemiBold() { return Load(JostSemiBoldSDF); }
    static const Engine::Font* Menlo() { return Load(MenloSDF); }
    static const Engine::Font* NotoSansJP() { return Load(NotoSansJPSDF); }
    static const Engine::Font* NotoSansKR() { return Load(NotoSansKRSDF); }
    static const Engine::Font* SairaBlack() { return Load(SairaBlackSdf); }

    /// Null when there is no such font. A damaged one is logged, and throws.
    static const Engine::Font* Load(std::string_view name);
    /// Reads on another thread which fonts there are, ahead of the first `Prepare`.
    static void ReadAhead();
    /// Opens the fonts shown in a language on another thread, ahead of the first screen that writes in them.
    static Task<> Prepare(const Locale& language);
};

} // namespace Quandrel::Games::Vtx
