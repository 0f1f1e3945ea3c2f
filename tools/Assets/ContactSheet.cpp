/*
 * Paints named sprites or drawings and lays them out with captions on one sheet. Both entry points
 * gather a list of exhibits, from the atlases in the manifests or from subjects given as text, and
 * hand it to one shared step. That step filters by caption, paints in parallel, sorts by height,
 * finds a place for each cell and only then creates the sheet, since its size follows from the
 * places.
 */
#include "Assets/ContactSheet.h"

#include "Assets/Manifests.h"
#include "Assets/Painting.h"
#include "Assets/Parallel.h"
#include "Assets/Svg.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace Quandrel::Assets {

namespace {

// In pixels.
constexpr int Spacing = 12;
constexpr int CaptionSize = 12;
constexpr int NarrowestCell = 100;
constexpr int StretchedSide = 80;

/// One sprite, or the three or nine slices of a set; a slice can be empty.
struct Exhibit {
    std::string Caption;
    std::vector<std::optional<Painting>> Slices;
};

/// Puts slices together row by row, with the middle column and the middle of three rows stretched.
Bitmap Join(const std::vector<Bitmap>& slices) {
    // Three slices make one row and nine make three. Column widths come from the first row and row
    // heights from the first column; slices of other sizes are scaled to fit.
    const size_t rowCount = slices.size() / 3;
    const std::array widths{slices[0].Width(), StretchedSide, slices[2].Width()};
    const std::array heights{slices[0].Height(), rowCount > 1 ? StretchedSide : 0, rowCount > 1 ? slices[6].Height() : 0};

    Bitmap joined(widths[0] + widths[1] + widths[2], heights[0] + heights[1] + heights[2]);
    for (size_t row = 0, top = 0; row < rowCount; top += heights[row++]) {
        for (size_t column = 0, left = 0; column < 3; left += widths[column++]) {
            const Bitmap& slice = slices[row * 3 + column];
            // An empty slice has no pixels to read, so its area stays clear.
            for (int y = 0; y < heights[row] && slice.Width() > 0; ++y) {
                for (int x = 0; x < widths[column]; ++x) {
                    // Picks the nearest source pixel by whole-number division: for a slice 20 wide
                    // stretched to 80, x = 79 reads column 19, so the index stays inside the
                    // slice.
                    joined.At(int(left) + x, int(top) + y) =
                        slice.At(x * slice.Width() / widths[column], y * slice.Height() / heights[row]);
                }
            }
        }
    }
    return joined;
}

Bitmap Paint(const Project& project, const Exhibit& exhibit) {
    std::vector<Bitmap> slices;
    slices.reserve(exhibit.Slices.size());
    for (const auto& slice : exhibit.Slices) {
        slices.push_back(slice ? slice->Paint(project) : Bitmap());
    }
    return slices.size() == 1 ? slices.front() : Join(slices);
}

Bitmap Arrange(const Project& project, std::vector<Exhibit> exhibits, const SheetOptions& options) {
    // fnmatch returns 0 for a match, so this erases the captions that do not fit the pattern.
    std::erase_if(exhibits, [&](const Exhibit& one) { return fnmatch(options.Only.c_str(), one.Caption.c_str(), FNM_EXTMATCH); });
    if (exhibits.empty()) {
        throw std::runtime_error("there is nothing of that name to show");
    }

    UseFonts(project.Fonts());
    // Sized up front so that each parallel call writes just its own element and needs no lock.
    std::vector<std::pair<Bitmap, std::string>> cells(exhibits.size());
    ParallelFor(cells.size(), [&](size_t index) { cells[index] = {Paint(project, exhibits[index]), exhibits[index].Caption}; });

    // Rows of like height waste the least room.
    std::ranges::sort(cells, {}, [](const auto& cell) {
        // Heights fall into classes half a power of two wide: 64 to 90 give 12, 91 to 127 give 13.
        // Anything lower counts as 64. Within a class the captions decide.
        return std::pair(int(std::log2(std::max(cell.first.Height(), 64)) * 2), std::string_view(cell.second));
    });

    std::vector<Box> places;
    Box extent{0, 0, double(options.Width), 0};
    double left = Spacing;
    double top = Spacing;
    for (const auto& [bitmap, caption] : cells) {
        const double width = std::max(bitmap.Width(), NarrowestCell);
        // The next row starts below the tallest cell so far, caption included. A cell wider than
        // the sheet still gets placed, and the sheet grows to its right edge; if it comes first,
        // top stays at Spacing and no empty row appears.
        if (left + width > options.Width) {
            left = Spacing;
            top = extent.Height + Spacing;
        }
        places.push_back({left, top, width, double(bitmap.Height())});
        left += width + Spacing;
        extent.Width = std::max(extent.Width, places.back().Right());
        // Leaves 30 pixels below the picture for its caption.
        extent.Height = std::max(extent.Height, places.back().Bottom() + 2.5 * CaptionSize);
    }

    Bitmap sheet(int(extent.Width), int(extent.Height));
    const auto canvas = sheet.Canvas();
    // Cairo takes channels from 0 to 1: the default's red, 0x5C, is 92 / 255, about 0.36.
    const auto ground = [&](int shift) { return ((options.Ground >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgb(canvas.get(), ground(16), ground(8), ground(0));
    cairo_paint(canvas.get());
    for (size_t index = 0; index < cells.size(); ++index) {
        const Box& place = places[index];
        // The context holds on to the surface, but the pixels belong to the cell, which has to
        // live until the paint is done. Painting leaves the sheet alone outside the picture.
        cairo_set_source_surface(canvas.get(), cells[index].first.Surface().get(), place.X, place.Y);
        cairo_paint(canvas.get());
        cairo_set_source_rgb(canvas.get(), 1, 1, 1);
        DrawCaption(canvas.get(), cells[index].second, place.X, place.Bottom(), place.Width + Spacing, CaptionSize);
    }
    return sheet;
}

void AddAtlas(const Atlas& atlas, Drawings& drawings, int zoom, std::vector<Exhibit>& exhibits) {
    // A name that no sprite of this atlas bears gives an empty slice and no error.
    const auto paintingOf = [&](const std::string& name) -> std::optional<Painting> {
        const auto sprite = std::ranges::find(atlas.Sprites, name, &PackedSprite::Name);
        return sprite == atlas.Sprites.end() ? std::nullopt : std::optional(Painting(name, sprite->Picture, zoom, drawings));
    };

    // Sets come first, to learn which sprites are their parts; those are not shown again on their
    // own.
    std::set<std::string> sliced;
    for (const Member& set : atlas.Members) {
        if (set.Parts.size() > 1) {
            std::ranges::transform(set.Parts, std::back_inserter(exhibits.emplace_back(set.Name).Slices), paintingOf);
            sliced.insert(set.Parts.begin(), set.Parts.end());
        }
    }
    for (const PackedSprite& sprite : atlas.Sprites) {
        if (!sliced.contains(sprite.Name)) {
            // The caption drops any folders in the name, and it is this short form that the filter
            // sees.
            exhibits.push_back({Path(sprite.Name).filename().string(), {paintingOf(sprite.Name)}});
        }
    }
}

} // namespace

Bitmap SheetOfAtlases(const Project& project, const Words& names, const SheetOptions& options) {
    const Manifests manifests = Manifests::Read(project.Sources("Atlases"));
    Drawings drawings(project.Sources("Art"));
    std::vector<Exhibit> exhibits;

    for (const Manifest& manifest : manifests.Files) {
        for (const Atlas& atlas : manifest.Atlases) {
            // A name may be that of an atlas or of a manifest's file, which picks all its atlases.
            // Adding the counts shows an atlas once even if both are given.
            if (std::ranges::count(names, atlas.Name) + std::ranges::count(names, manifest.File.stem().string()) > 0) {
                AddAtlas(atlas, drawings, options.Zoom, exhibits);
            }
        }
    }
    return Arrange(project, std::move(exhibits), options);
}

Bitmap SheetOfDrawings(const Project& project, const Words& subjects, const SheetOptions& options) {
    Drawings drawings(project.Sources("Art"));
    std::vector<Exhibit> exhibits;
    const auto add = [&](const std::string& caption, const Words& words) {
        // No manifest line stands behind these words, so "command line" is given as their place.
        const Picture picture = Picture::Parse({{"command line"}, words}, words);
        exhibits.push_back({caption, {Painting(caption, picture, options.Zoom, drawings)}});
    };

    for (const std::string& subject : subjects) {
        // A space marks a picture written out in full; a plain reference has none.
        if (subject.contains(' ')) {
            add(subject, SplitWords(subject));
            continue;
        }

        // With a '#' the subject is one drawing; otherwise it is expanded to the list of drawings
        // found under it.
        for (const std::string& reference : subject.contains('#') ? Words{subject} : drawings.List(subject)) {
            const auto drawing = drawings.Find(reference);
            if (!drawing) {
                throw std::runtime_error("there is no drawing " + reference);
            }
            // Rounded up so that a fractional frame is not cut off: 31.2 by 18 becomes "32x18".
            const std::string size = fmt::format("{}x{}", std::ceil(drawing->Frame.Width), std::ceil(drawing->Frame.Height));
            add(Split(reference, '#').back(), {size, reference});
        }
    }
    return Arrange(project, std::move(exhibits), options);
}

} // namespace Quandrel::Assets
