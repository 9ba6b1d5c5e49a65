#pragma once

#include "engine/storage/json.hpp"

namespace quillora::subscription {

/// Writes a payload in the form that the user pool's proxy expects: one line, with a space after each colon and comma.
class JSONBuilder {
public:
    /// The value may be a list or an object. A key that is there already keeps its place.
    JSONBuilder& AddKeyValue(std::string_view key, engine::Json value);
    JSONBuilder& AddKeyList(std::string_view key, const std::vector<engine::Json>& list);
    /// The members in the order given.
    JSONBuilder& AddKeyObject(std::string_view key, const std::vector<std::pair<std::string, engine::Json>>& members);
    std::string Build() const;

private:
    engine::Json _data = engine::Json::Object();
};

} // namespace quillora::subscription
