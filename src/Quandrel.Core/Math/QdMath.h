#pragma once

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Math/QdVector.h"

/// The single-precision mathematics of the match simulation. Angles are radians.
namespace Quandrel::QdMath {

// The match is tuned with these values, each a step away from the nearest float.
inline constexpr float PI = 3.141593f;
inline constexpr float Deg2Rad = 0.01745329f;

using NumberExtensions::Atan;
using NumberExtensions::Cos;
using NumberExtensions::Pow;
using NumberExtensions::Rad2Deg;
using NumberExtensions::Sin;
using NumberExtensions::Tan;

float Acos(float cosine);
float Atan2(float y, float x);
float Pythag(float side1, float side2);
float Pythag(int side1, int side2);

/// One critically damped step towards a target, which it never overshoots. The velocity is carried from step to step.
float SmoothCD(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = Infinity);
QdVector3 SmoothCD(QdVector3 from, QdVector3 to, QdVector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);

} // namespace Quandrel::QdMath
