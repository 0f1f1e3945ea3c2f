/*
 * Brings one reusable label back to its starting look, then runs its drift, growth and fades side
 * by side.
 */
#include "Presentation/Controls/Rewards/PlusLabel.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

void RaisePlusLabel(const Ref<Label>& label, const Text& amount, Engine::Vector2 from, Engine::Vector2 towards, float endScale) {
    label->Enable();
    label->DestroyAllTweens();
    label->SetAlpha(0.6f);
    label->SetScaleF(1);
    label->SetText(amount);
    label->SetAnchoredPos({from.x + 30, from.y});

    label->MoveBy(1.2f, (towards - from) * 0.3f, {.Easing = Ease::OutQuad});
    label->ScaleTo(1.2f, endScale, {.Easing = Ease::OutQuad});
    label->FadeTo(0.4f, 1);
    // Begins at 0.8 and ends at 1.2 seconds, together with the drift and the growth.
    label->FadeTo(0.4f, 0, {.Delay = 0.8f, .DisableOnComplete = true});
}

} // namespace Quandrel::Games::Vtx
