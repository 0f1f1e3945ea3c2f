#pragma once

#include "Presentation/Screens/Home/HomeControl.h"
#include "Presentation/Screens/Home/PanelModels.h"

#include <optional>
#include <string_view>

namespace Quandrel::Games::Vtx {
class TimerShort;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Home {

/// What the panels of the right-hand column have in common: a picture, under it a caption or a meter, and under that the
/// time left. Each is placed by its bottom right corner.
class EventPanel : public HomeControl {
public:
    struct MeterLook {
        Sprite Fill;
        Sprite Front;                   ///< The thing that is being collected, over the meter's left end.
        float ConcealMin = 0.82f;       ///< How much of the fill is hidden at no progress.
        std::optional<Sprite> Base{};   ///< Else the meter that the events share.
        std::optional<Sprite> Stroke{}; ///< A rim over the fill.
    };

protected:
    /// Gives the panel the size of its background, and makes it swell under the finger.
    void BuildBackground(Sprite sprite);
    /// For a background without a picture of its own.
    Ref<Image> AddPicture(Sprite sprite);
    Ref<Label> AddCaption(std::string name, std::string_view textId);
    void AddMeter(const EventProgressModel& progress, const MeterLook& look);
    Ref<TimerShort> AddTimer(DateTime endTime);
    /// Says that there is something to collect.
    void Beckon() { AttractAttentionContinuously(0.15f, 1.02f, 2); }
};

} // namespace Quandrel::Games::Vtx::Screens::Home
