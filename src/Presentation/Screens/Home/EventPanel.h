#pragma once

#include "Presentation/Screens/Home/HomeControl.h"
#include "Presentation/Screens/Home/PanelModels.h"
#include "Presentation/Texts/TimerTextFormatters.h"

#include <optional>
#include <string_view>

namespace Quandrel::Games::Vtx::Screens::Home {

/// What the panels of the right-hand column have in common. Each is placed by its bottom right corner.
class EventPanel : public HomeControl {
protected:
    /// Gives the panel the size of its background, and makes it swell under the finger.
    void BuildBackground(Sprite sprite);
    /// The yellow word at the foot of the picture.
    Ref<Label> AddCaption(std::string name, std::string_view textId, Engine::Vector2 offset);
    /// "3/10" on a meter.
    void AddProgress(const Ref<Control>& meter, const EventProgressModel& progress, Engine::Vector2 offset);
    /// An empty label for the time left, with its middle `x` from the left. `OnFrame` is called from then on.
    Ref<Label> AddTimerLabel(float x);
    /// Says that there is something to collect.
    void Beckon() { AttractAttentionContinuously(0.15f, 1.02f, 2); }

    static ShortTimerTextFormatter CreateTimerFormatter();
    static void ShowTime(const Ref<Label>& label, TimerTextFormatter& formatter, TimeSpan remaining);
};

} // namespace Quandrel::Games::Vtx::Screens::Home
