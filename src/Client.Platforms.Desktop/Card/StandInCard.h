#pragma once

#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

namespace Quandrel::Games::Vtx::Desktop {

/// The full-screen card of a simulated purchase or advert: a picture, a bar that fills as its time runs, and a close button.
class StandInCard final : public View {
public:
    static Ref<StandInCard> Create(Engine::SceneObject& parent, const CardContent& content);

    /// Completes when the close button is tapped.
    Task<> Closed() const { return closed.Task(); }

private:
    void Build(const CardContent& content);
    void AddPicture(const Ref<Control>& sheet, const CardContent& content);
    void AddTimeBar(const Ref<Control>& sheet);
    void AddCloseButton(const Ref<Control>& sheet);

    TaskCompletionSource<> closed;
};

} // namespace Quandrel::Games::Vtx::Desktop
