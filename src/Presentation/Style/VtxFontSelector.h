#pragma once

#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/LabelStyle.h"

#include <utility>

namespace Quandrel::Games::Vtx {

/// Chooses each label's font by its role. In Japanese and Korean, a text that is not plain ASCII takes that language's font.
class VtxFontSelector final : public IFontSelector {
public:
    explicit VtxFontSelector(Ref<ILocaleProvider> localeProvider) : localeProvider(std::move(localeProvider)) {}

    const Engine::Font* Select(const IFontType* type, bool forceLatin, const Text& text) override;

private:
    Ref<ILocaleProvider> localeProvider;
};

} // namespace Quandrel::Games::Vtx
