#pragma once

namespace Engine {

// Smooth 2D gradient noise in [0, 1] (0.5 at whole-number points), the same for the same
// arguments in every run. Neighbouring arguments give neighbouring values; a step of 1 gives an
// unrelated one.
float PerlinNoise(float x, float y);

} // namespace Engine
