/*
 * Maps names to builder functions, and makes a copy by adding a child to the given parent and
 * letting the builder fill it.
 */
#include "engine/scene/templates.hpp"

#include <map>
#include <string>

namespace engine {
namespace {

// Created on first use, so Register works from any static initialiser, whatever their order.
std::map<std::string, Templates::Builder, std::less<>>& Registered() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

} // namespace

void Templates::Register(std::string_view name, Builder builder) {
    Registered().insert_or_assign(std::string(name), std::move(builder));
}

bool Templates::Exists(std::string_view name) {
    return Registered().contains(name);
}

Node* Templates::Instantiate(std::string_view name, Node& parent) {
    const auto found = Registered().find(name);
    if (found == Registered().end()) {
        return nullptr;
    }
    Node& instance = parent.AddChild(name);
    found->second(instance);
    return &instance;
}

} // namespace engine
