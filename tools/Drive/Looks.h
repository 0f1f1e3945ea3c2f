#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quandrel::Engine {
class Graphic;
} // namespace Quandrel::Engine

namespace Quandrel::Games::Vtx::Drive {

/// How each graphic that the cameras draw looks at this moment, to name those whose look changed from one frame to the next:
/// its mesh where it is placed, its material and the pixels of its textures.
class Looks {
public:
    static Looks Now();

    /// The paths of the graphics that look different, have come or have gone since `earlier`, and of those whose material
    /// shows the time; with what the cameras see, when that changed. A graphic whose vertices are all clear says
    /// so.
    std::vector<std::string> ChangesSince(const Looks& earlier) const;

private:
    struct Look {
        std::string Path;
        std::uint64_t Fingerprint = 0;
        bool ShowsTime = false;
        bool IsClear = false; ///< Every vertex is fully transparent.
    };

    void Add(Engine::Graphic& graphic);

    std::map<const Engine::Graphic*, Look> graphics;
    std::uint64_t cameras = 0;
};

} // namespace Quandrel::Games::Vtx::Drive
