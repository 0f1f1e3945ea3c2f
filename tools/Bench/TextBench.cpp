#include "Engine/Runtime.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/Text/TextLayout.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Quandrel::Games {
namespace {

struct PlainLabels final : IFontSelector, ITextFormatter {
    const Engine::Font* Select(const IFontType*, bool, const Text&) override {
        return Engine::Font::Load("Fonts/Saira-Black SDF");
    }
    Text Format(const Text& text) override { return text; }
};

/// Words of every length, as a paragraph has them.
std::string OrdinaryText(std::size_t characters) {
    constexpr std::string_view words = "Every rally starts with a serve, and the quickest return is not always the best one. ";
    std::string text;
    while (text.size() < characters) {
        text += words;
    }
    text.resize(characters);
    return text;
}

/// How a label is fitted to its rectangle.
enum Fit : int {
    Wrapped,          ///< Onto as many lines as it needs: what the others are measured against.
    OneLine,          ///< Cut to its width, with an ellipsis.
    OneLineAutoSized, ///< Shrunk as far as it may go, then cut.
    BoxAutoSized,     ///< Wrapped into a box, shrunk, and its last line cut.
};

Label::CreateArgs ArgsFor(Fit fit, const ControlArgs& control, std::string text) {
    Label::CreateArgs args{.Control = control, .Text = Text::Debug(std::move(text)), .FontSize = 24};
    switch (fit) {
    case Wrapped:
        args.Width = 300;
        args.WordWrapping = true;
        args.OverflowMode = TextOverflowMode::Overflow;
        break;
    case OneLine: args.Width = 130; break;
    case OneLineAutoSized:
        args.Width = 130;
        args.Height = 32;
        args.AutoSizing = true;
        args.FontSizeMin = 10;
        break;
    case BoxAutoSized:
        args.Width = 300;
        args.Height = 200;
        args.WordWrapping = true;
        args.AutoSizing = true;
        args.FontSizeMin = 10;
        break;
    }
    return args;
}

/// A label made, laid out and given its mesh, as a screen makes one.
void TextLabel(benchmark::State& state) {
    Engine::Runtime runtime({.Headless = true});
    LocalScope scope;
    Label::Initialise(scope, Make<PlainLabels>(), Make<PlainLabels>());
    const auto root = ControlContainer::Create({});

    const std::string text = OrdinaryText(static_cast<std::size_t>(state.range(0)));
    const auto fit = static_cast<Fit>(state.range(1));
    std::size_t glyphs = 0;
    Label::CreateArgs args = ArgsFor(fit, {.Parent = root}, text);
    for (auto _ : state) {
        // Each the least bit wider than the one before, so that it is laid out anew rather than taken from the recent texts.
        args.Width = std::nextafter(*args.Width, Infinity);
        const auto label = Label::Create(args);
        label->ForceMeshUpdate();
        glyphs = label->TextInfo().Glyphs.size();

        state.PauseTiming();
        label->Dispose();
        runtime.Step();
        state.ResumeTiming();
    }
    state.counters["glyphsShown"] = static_cast<double>(glyphs);
}

BENCHMARK(TextLabel)
    ->ArgNames({"characters", "fit"})
    ->ArgsProduct({{1000, 10000}, {Wrapped, OneLine, OneLineAutoSized, BoxAutoSized}})
    ->Unit(benchmark::kMillisecond);

/// A text met for the first time, as a page of descriptions or a list of names brings them, shaped and marked for wrapping.
/// Each starts with the count of those shaped before it in the run, so that no font has shaped it before.
void ShapeNewText(benchmark::State& state) {
    static std::size_t shaped = 0;
    const std::string words = OrdinaryText(static_cast<std::size_t>(state.range(0)));
    const Engine::TextSettings settings{.Font = Engine::Font::Load("Fonts/Saira-Black SDF"), .WordWrapping = true};
    for (auto _ : state) {
        const std::string text = std::to_string(shaped++) + words;
        benchmark::DoNotOptimize(Engine::ShapeText(text, settings));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
}

BENCHMARK(ShapeNewText)->ArgName("characters")->Arg(12)->Arg(240)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quandrel::Games
