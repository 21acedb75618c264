#pragma once

#include "board/data/Vector2Int.hpp"

#include <memory>

namespace MatchCore {

class Field;
class Square;

// One grid cell of a board: ties a square to its (column, row). Owns its square. Main thread only.
class Container final {
public:
    Container() = default;
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Sets the cell's id, position and board, takes the square, links it back to this cell and
    // initialises it with its id and the board's level-file record for (col, row).
    void Init(int id, int squareId, int col, int row, MatchCore::Field* field,
        std::unique_ptr<MatchCore::Square> square);

    int ID() const { return id_; }
    Vector2Int Position() const { return position_; }
    MatchCore::Field* Field() const { return field_; }
    MatchCore::Square* Square() const { return square_.get(); }

private:
    int id_ = 0;
    Vector2Int position_;
    MatchCore::Field* field_ = nullptr;
    std::unique_ptr<MatchCore::Square> square_;
};

} // namespace MatchCore
