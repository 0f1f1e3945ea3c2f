#pragma once

/// The easing curves, from normalised time to normalised value. They do not clamp; Back and Elastic overshoot 0..1.
namespace Quandrel::Games::Ease {

using Function = float (*)(float t);

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);
float InSext(float t);
float InExpo(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float OutBounce(float t);
float OutElastic(float t);

} // namespace Quandrel::Games::Ease
