#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace MatchCore {

class BaseFairy;
class EliminateInfo;

// The board's piece-eliminated event: raised by a coloured piece when it is eliminated, with the
// piece and its strike; blockers that react to eliminations next to them listen. Handlers run in
// the order added, over a snapshot taken when the event is raised, so a handler may add or remove
// handlers (its own included). Main thread only.
class FieldDelegate final {
public:
    using FieldChangeDelegate = std::function<void(BaseFairy&, const std::shared_ptr<EliminateInfo>&)>;
    using Token = std::uint64_t; // never 0

    // Adds `handler` at the end; returns the token that removes it.
    Token AddFieldChangeListener(FieldChangeDelegate handler);
    // False when the token is not (or no longer) listening.
    bool RemoveFieldChangeListener(Token token);
    // Calls the handlers that listen now; one removed meanwhile is skipped.
    void FieldChangeEvent(BaseFairy& fairy, const std::shared_ptr<EliminateInfo>& info);
    // Drops every handler (when the board is cleared).
    void Clear() { handlers_.clear(); }
    std::size_t ListenerCount() const { return handlers_.size(); }

private:
    struct Entry {
        Token token;
        FieldChangeDelegate handler;
    };

    std::vector<std::shared_ptr<Entry>> handlers_;
    Token nextToken_ = 1;
};

} // namespace MatchCore
