#pragma once

#include <string_view>

namespace MatchCore {

class CoreEntity;
class Square;

// The last step of making a layered entity: initialises it with `id` and `square`, stores it in
// its layer of the square at the square's position, and names its object "{kindName}_{id}". The
// entity must be owned by a shared pointer.
void PlaceOnSquare(CoreEntity& entity, int id, Square* square, std::string_view kindName);

} // namespace MatchCore
