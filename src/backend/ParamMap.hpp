#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// A request's parameters in insertion order, the order they go on the wire. Values are texts,
// 32-bit ints or bools; an absent value is sent as nothing.
class ParamMap final {
public:
    using Value = std::variant<std::monostate, std::string, int, bool>;
    using Entry = std::pair<std::string, Value>;

    void Add(std::string key, Value value) { entries_.emplace_back(std::move(key), std::move(value)); }
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    // The value's text form: decimal ints, "True"/"False", texts as they are; empty when absent.
    std::string Text(const std::string& key) const;
    static std::string TextOf(const Value& value);
    // The keys only, comma-separated: what the log may show of the map.
    std::string Keys() const;

private:
    std::vector<Entry> entries_;
};
