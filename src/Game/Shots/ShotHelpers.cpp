#include "Game/Shots/ShotHelpers.h"

#include "Game/Consts.h"

#include <cmath>

namespace Quandrel::Games::Vtx::Game {

QdVector3 ShotHelpers::Vector2DProjection(QdVector3 start, QdVector3 end, float maxX, float maxZ) {
    const QdVector3 path = end - start;
    const float slope = path.z / path.x; // infinite straight down the table, which leaves x as it is

    float z = SignF(path.z) * maxZ;
    float x = start.x + (z - start.z) / slope;
    if (std::abs(x) > maxX) {
        x = SignF(x) * maxX;
        z = start.z + slope * (x - start.x);
        if (std::abs(z) > maxZ) {
            z = SignF(end.z) * maxZ;
        }
    }
    return {x, end.y, z};
}

} // namespace Quandrel::Games::Vtx::Game
