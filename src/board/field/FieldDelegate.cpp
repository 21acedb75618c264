#include "board/field/FieldDelegate.hpp"

#include <algorithm>

namespace MatchCore {

FieldDelegate::Token FieldDelegate::AddFieldChangeListener(FieldChangeDelegate handler)
{
    const Token token = nextToken_++;
    handlers_.push_back(std::make_shared<Entry>(Entry { token, std::move(handler) }));
    return token;
}

bool FieldDelegate::RemoveFieldChangeListener(Token token)
{
    const auto it = std::find_if(handlers_.begin(), handlers_.end(),
        [token](const std::shared_ptr<Entry>& entry) { return entry->token == token; });
    if (it == handlers_.end())
        return false;
    handlers_.erase(it);
    return true;
}

void FieldDelegate::FieldChangeEvent(BaseFairy& fairy, const std::shared_ptr<EliminateInfo>& info)
{
    const std::vector<std::shared_ptr<Entry>> snapshot = handlers_;
    for (const std::shared_ptr<Entry>& entry : snapshot) {
        const bool listening = std::find(handlers_.begin(), handlers_.end(), entry) != handlers_.end();
        if (listening && entry->handler)
            entry->handler(fairy, info);
    }
}

} // namespace MatchCore
