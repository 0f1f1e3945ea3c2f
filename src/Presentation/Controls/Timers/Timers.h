#pragma once

#include "Presentation/Atlases/Interfaces/IEventTimerSprites.h"
#include "Presentation/Atlases/Interfaces/ISeasonTimerSprites.h"
#include "Presentation/Atlases/Interfaces/ITimerLargeSprites.h"
#include "Presentation/Atlases/Interfaces/ITimerShortSprites.h"
#include "Presentation/Controls/Timers/TimerControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/LabelStyle.h"

#include <optional>

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// The time until an end, in two units at the "{0}" of a text, on a plate that fills the control.
class TimerLarge : public TimerControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        std::optional<Text> ExpiredText;
        TimeSpan LongRunningMin;
        std::optional<Text> LongRunningText; ///< In place of the time while `LongRunningMin` or more is left.
        Ref<QdMaterial> Material;
        std::optional<Text> RunningText; ///< Required, unless the kind has a text of its own.
        const ITimerLargeSprites* Sprites = nullptr;
    };

    static Ref<TimerLarge> Create(const CreateArgs& args, const TimerLargeModel& model);

protected:
    void Build(const CreateArgs& args, DateTime endTime, const LabelStyle& style);
};

/// The time until an event ends.
class EventTimer final : public TimerLarge {
public:
    static Ref<EventTimer> Create(CreateArgs args, const EventTimerModel& model);
};

/// The time until the next season.
class SeasonTimer final : public TimerLarge {
public:
    static Ref<SeasonTimer> Create(CreateArgs args, const SeasonTimerModel& model);
};

/// The time until an end, in one unit beside a clock.
class TimerShort final : public TimerControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const ITimerShortSprites* Sprites = nullptr;
    };

    static Ref<TimerShort> Create(const CreateArgs& args, IShortTimerModel model);

    void Bind(IShortTimerModel model);

private:
    void Build(const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx
