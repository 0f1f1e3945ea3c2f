#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Quandrel::Engine {

// Space is left-handed: x points right, y up and z into the screen.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

/// The rotation about z, then x, then y by the given degrees.
Quaternion FromEuler(Vector3 degrees);

/// The inverse of `FromEuler`, each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);

/// The angles of `rotation` about x and y, as `ToEuler` gives them, beside `z`. A turn about z alone, as a control's is, has
/// none about the others, and they are not worked out: reading them back would cost an arc tangent a frame of a spin.
Vector3 WithEulerZ(Quaternion rotation, float z);

/// The rotation that turns +z towards `forward` and keeps +y as upright as it can; none for a zero vector.
Quaternion LookRotation(Vector3 forward);

} // namespace Quandrel::Engine
