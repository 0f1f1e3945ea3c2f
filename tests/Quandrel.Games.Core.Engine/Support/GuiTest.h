#pragma once

#include "Engine/Platform/ContentReport.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Text/Font.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"

namespace Quandrel::Games {

using Engine::Color;
using Engine::IsColor;
using Engine::IsNear;
using Engine::Vector2;
using Engine::Vector3;

/// A headless engine with the controls set up, and a black, visible, interactive `view` that fills the screen.
/// Labels are set in the principal font and are not formatted, until `Label::Initialise` is called again.
class GuiTest : public Engine::EngineTest {
protected:
    struct FixedLocale final : ILocaleProvider {
        Locale Current() const override { return Value; }
        Locale Value = Locale::EnglishUS;
    };

    struct PlainLabels final : IFontSelector, ITextFormatter {
        const Engine::Font* Select(const IFontType*, bool, const Text&) override {
            return Engine::Font::Load("Fonts/Saira-Black SDF");
        }
        Text Format(const Text& text) override { return text; }
    };

    explicit GuiTest(float pixelsPerUnit = 1, bool drawsEveryFrame = false) : EngineTest(pixelsPerUnit, drawsEveryFrame) {
        const SafeArea safeArea = SafeAreaProvider::Get(canvas->PixelRect(), canvas->ScaleFactor());
        DeviceScreen::Initialise({390, 844}, canvas->PixelRect(), canvas->ScaleFactor(), runtime.Display().Width,
                                 runtime.Display().Height, 60, safeArea);
        LayoutBuilder::Initialise(safeArea);
        Control::Initialise(
            services,
            {.DefaultLayer = Layer(root->Layer()), .LocaleProvider = locale, .TextProvider = Make<TextProvider>("en-US")});
        Label::Initialise(services, Make<PlainLabels>(), Make<PlainLabels>());

        view = View::Create({.BackgroundColor = Color::Black, .Interactive = true, .Visible = true});
        view->Owner().SetParent(root.Get());
        Engine::ContentReport::Take();
    }

    /// The arguments of a control that covers an area of the view, counted from its top left.
    ControlArgs At(float x, float y, float width, float height) const {
        return {.Parent = view, .Layout = TopLeft().Offset(x, -y).Size(width, height)};
    }

    LocalScope services;
    Ref<FixedLocale> locale = Make<FixedLocale>();
    Ref<View> view;
};

} // namespace Quandrel::Games
