#pragma once

#include "Assets/Bitmap.h"
#include "Assets/Project.h"

namespace Quandrel::Assets {

/// How a contact sheet is laid out.
struct SheetOptions {
    /// Pixels per unit.
    int Zoom = 2;

    /// In pixels.
    int Width = 1600;

    /// As 0xRRGGBB.
    uint32_t Ground = 0x5C4BB8;

    /// A wildcard pattern that names have to match.
    std::string Only = "*";
};

/// The sprites of the named atlases or manifests, each with its name. Slices are shown put together and stretched.
Bitmap SheetOfAtlases(const Project& project, const Words& names, const SheetOptions& options);

/// Drawings, whether or not a manifest uses them. Each subject is a folder or a file of the art folder, "File#id",
/// or a picture as a manifest would write it: "64x64 Kit#button .main=blue".
Bitmap SheetOfDrawings(const Project& project, const Words& subjects, const SheetOptions& options);

} // namespace Quandrel::Assets
