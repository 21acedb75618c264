#pragma once

// Outlines used by more than one picture.

#include "tools/artgen/Shapes.hpp"

namespace ArtGen {

// A heart about 100 * scale pixels wide, centred on `c`.
Sdf HeartShape(P c, float scale);
// A five-pointed star with softened tips.
Sdf StarShape(P c, float outer);

} // namespace ArtGen
