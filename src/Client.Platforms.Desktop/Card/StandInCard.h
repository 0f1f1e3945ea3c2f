#pragma once

#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include <array>
#include <cstddef>
#include <string>

namespace Quandrel::Games {
class Label;
class Panel;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Desktop {

/// The full-screen card of a simulated purchase or advert: a picture, a bar that fills as its time runs, and a close button.
/// Once put away it can be shown again with other content, as it would be shown when made anew.
class StandInCard final : public View {
public:
    /// Shows it over the other children of `parent`.
    static Ref<StandInCard> Create(Engine::SceneObject& parent, const CardContent& content);
    /// Made as it would be put away, to be shown with `ShowAgain`, but only the first of its parts: `MakeNextPart` makes the
    /// others, one a call, and `ShowAgain` whatever is left of them.
    static Ref<StandInCard> CreatePutAway();

    /// Makes the next part of a card created put away, in the order of a card made whole. False once it is whole.
    bool MakeNextPart();
    /// Shows it again over the other children of `parent`, once it has been put away.
    void ShowAgain(Engine::SceneObject& parent, const CardContent& content);
    /// Takes it out of the tree, with its animations stopped, so that it waits to be shown again.
    void PutAway();
    /// Gives the next of its labels that does not show the content's text that text, and lays it out while the card is put
    /// away, so that showing it with that content finds it laid out. False once each shows it. Once it is whole.
    bool PrepareNextText(const CardContent& content);
    /// Shapes a text as that label of `Labels` would show it, without making a card: for a frame with other work just before
    /// one that makes the card or shows it with that text, which then finds it shaped.
    static void ShapeAhead(std::size_t label, const std::string& text);
    /// The content's texts, in the order of `Labels`.
    static std::array<const std::string*, 4> TextsOf(const CardContent& content);

    bool IsShown() const { return shown; }
    /// How many times it has been shown.
    int Shows() const { return shows; }

    /// Completes when the close button is tapped.
    Task<> Closed() const { return closed.Task(); }

private:
    /// Built, with neither content nor a parent.
    static Ref<StandInCard> Made();
    /// Its parts: the backdrop and the sheet with its banner, then the picture on the sheet, then the note, the time bar and
    /// the close button.
    void AddSheet();
    void AddPicture();
    void AddFooter();
    void AddTimeBar(const Ref<Control>& sheet);
    void AddCloseButton(const Ref<Control>& sheet);
    /// The content, and the animations from their start.
    void Present(Engine::SceneObject& parent, const CardContent& content);
    /// The title, headline, caption and note.
    std::array<Label*, 4> Labels() const { return {title.Get(), headline.Get(), caption.Get(), note.Get()}; }
    /// Gives that label of `Labels` the text, which it shows from then on.
    void Letter(std::size_t label, const std::string& text);

    TaskCompletionSource<> closed;
    Ref<Panel> sheet;
    Ref<QdMaterial> bannerMaterial;
    Ref<QdMaterial> pictureMaterial;
    Ref<Label> title;
    Ref<Label> headline;
    Ref<Label> caption;
    Ref<Label> note;
    /// What each of `Labels` was last given.
    std::array<std::string, 4> lettered;
    Ref<Panel> ball;
    Ref<Panel> bar;
    Engine::Vector2 ballStart;
    float barStart = 0;
    float barEnd = 0;
    bool shown = false;
    int shows = 0;
    int partsMade = 0;
};

} // namespace Quandrel::Games::Vtx::Desktop
