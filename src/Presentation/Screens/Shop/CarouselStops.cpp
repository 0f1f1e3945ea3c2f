/*
 * Keeps a row of dot images and lights one by swapping sprites. Selecting first unlights the whole
 * row, so no record of the last lit dot is needed.
 */
#include "Presentation/Screens/Shop/CarouselStops.h"

#include "Presentation/Gui.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

constexpr float DotSize = 14;
constexpr float Gap = 6;

} // namespace

Ref<CarouselStops> CarouselStops::Create(const CreateArgs& args) {
    auto row = Control::Create<CarouselStops>(args.Control);
    // No gap follows the last dot: five take 5 * 20 - 6 = 94.
    row->SetSizeDelta({args.Count * (DotSize + Gap) - Gap, DotSize});
    row->material = args.Material;
    row->sprites = args.Sprites;
    row->Rebuild(args.Count);
    row->SetSelectedIndex(0);
    return row;
}

void CarouselStops::SetSelectedIndex(int index) {
    // Without a dot the clamp's upper bound would be -1, below its lower one, which `std::clamp`
    // doesn't allow.
    if (stops.empty()) {
        return;
    }

    UnlightAll();
    stops[std::clamp<int>(index, 0, stops.size() - 1)]->SetSprite(sprites->CarouselStop_ON());
}

void CarouselStops::Rebuild(int newCount) {
    while (std::ssize(stops) > std::max(newCount, 0)) {
        stops.back()->Dispose();
        stops.pop_back();
    }
    UnlightAll();

    // Dots that remain keep their places: going from 3 to 5 adds dots at 60 and 80.
    for (int i = stops.size(); i < newCount; ++i) {
        stops.push_back(Image::Create(
            {.Control = {.Parent = this, .Layout = TopLeft().Offset(i * (DotSize + Gap), 0), .Name = Format("stop_{0:00}", i)},
             .Material = material,
             .Sprite = sprites->CarouselStop_OFF()}));
    }
}

void CarouselStops::UnlightAll() {
    for (const Ref<Image>& stop : stops) {
        stop->SetSprite(sprites->CarouselStop_OFF());
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
