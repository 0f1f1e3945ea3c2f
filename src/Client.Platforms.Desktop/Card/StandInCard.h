#pragma once

#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include <array>
#include <string>
#include <utility>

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
    /// Made as it would be put away, to be shown with `ShowAgain`.
    static Ref<StandInCard> CreatePutAway();

    /// Shows it again over the other children of `parent`, once it has been put away.
    void ShowAgain(Engine::SceneObject& parent, const CardContent& content);
    /// Takes it out of the tree, with its animations stopped, so that it waits to be shown again.
    void PutAway();
    /// Gives its labels the content's texts and lays them out while it is put away, so that showing it with that content
    /// finds them laid out.
    void PrepareTexts(const CardContent& content) const;
    bool IsShown() const { return shown; }
    /// How many times it has been shown.
    int Shows() const { return shows; }

    /// Completes when the close button is tapped.
    Task<> Closed() const { return closed.Task(); }

private:
    /// Built, with neither content nor a parent.
    static Ref<StandInCard> Made();
    void Build();
    void AddPicture(const Ref<Control>& sheet);
    void AddTimeBar(const Ref<Control>& sheet);
    void AddCloseButton(const Ref<Control>& sheet);
    /// The content, and the animations from their start.
    void Present(Engine::SceneObject& parent, const CardContent& content);
    /// Each label with the content's text for it.
    std::array<std::pair<Label*, const std::string*>, 4> Lettering(const CardContent& content) const;

    TaskCompletionSource<> closed;
    Ref<Panel> sheet;
    Ref<QdMaterial> bannerMaterial;
    Ref<QdMaterial> pictureMaterial;
    Ref<Label> title;
    Ref<Label> headline;
    Ref<Label> caption;
    Ref<Label> note;
    Ref<Panel> ball;
    Ref<Panel> bar;
    Engine::Vector2 ballStart;
    float barStart = 0;
    float barEnd = 0;
    bool shown = false;
    int shows = 0;
};

} // namespace Quandrel::Games::Vtx::Desktop
