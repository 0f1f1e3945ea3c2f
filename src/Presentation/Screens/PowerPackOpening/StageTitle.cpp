/*
 * Brings a stage's title in: the banner fades up while the band unrolls, and then the two lines
 * pop in, overlapping.
 */
#include "Presentation/Screens/PowerPackOpening/StageTitle.h"

#include "Presentation/Atlases/PowerPackOpening.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

namespace {

// Alpha and scale are set before enabling, so the line does not flash at full size. The promise is
// that of the bounce alone.
IPromise<> PopIn(const Ref<Label>& line, float bounceTime) {
    line->SetAlpha(0);
    line->SetScaleF(0.3f);
    line->Enable();
    line->FadeTo(0.2f, 1);
    return ScaleTo_WithBounce(line, {.Time = bounceTime});
}

} // namespace

Ref<Image> CreateTitleBanner(const Ref<Control>& stage, const Ref<QdTexture>& texture, float y) {
    return Image::Create({.Control = {.Parent = stage, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, y), .Name = "banner"},
                          .Alpha = 0,
                          .Sprite = Atlases::PowerPackOpening::Instance.Title_Banner(),
                          .Texture = texture});
}

IPromise<> AnimateTitleIn(StageTitle title) {
    title.Banner->FadeTo(0.3f, 1);
    // Only the width starts at nothing, so the band unrolls sideways.
    title.Halftone->SetScale({0, 1});
    title.Halftone->Enable();
    co_await title.Halftone->ScaleTo(0.3f, 1, {.Easing = Ease::OutQuad});

    PopIn(title.FirstLine, 0.25f);
    // Shorter than the first line's bounce time of 0.25, so the second line starts before that has
    // run out.
    co_await title.Halftone->Wait(0.2f);
    co_await PopIn(title.SecondLine, 0.2f);
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
