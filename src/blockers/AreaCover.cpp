#include "blockers/AreaCover.hpp"

#include "board/entity/BaseBlock.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/runtime/LogManager.hpp"

#include <string>

namespace MatchCore {

std::vector<Square*> CoverRectangle(BaseBlock& block, Vector2Int& size, std::string_view kind)
{
    Square* own = block.square();
    Field* board = own ? own->Field() : nullptr;
    if (!board)
        return {};
    std::vector<Square*> covered;
    bool fits = size.x >= 1 && size.y >= 1;
    for (int i = 0; fits && i < size.x; ++i)
        for (int j = 0; fits && j < size.y; ++j) {
            Square* at = board->GetSquare(own->Col() + i, own->Row() - j);
            const std::shared_ptr<CoreEntity> there = at ? at->GetEntityByIndex(block.Order()) : nullptr;
            fits = at && !at->IsNull() && (!there || there.get() == &block);
            covered.push_back(at);
        }
    if (!fits) {
        LogManager::LogError(std::string(kind) + " at (" + std::to_string(own->Col()) + ", "
            + std::to_string(own->Row()) + "): the " + std::to_string(size.x) + " x " + std::to_string(size.y)
            + " rectangle does not lie on free squares of the board; it covers its own square only");
        size = { 1, 1 };
        covered = { own };
    }
    for (Square* at : covered)
        if (at != own)
            at->SetEntity(block.Order(), block.shared_from_this(), false);
    if (Engine::Transform* tween = block.CodeTweenerTrans())
        tween->SetLocalPosition({ (size.x - 1) * 0.5f, (size.y - 1) * -0.5f, 0.f });
    return covered;
}

} // namespace MatchCore
