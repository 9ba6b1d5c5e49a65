#include "engine/render/sortable.hpp"

namespace engine {
namespace {

std::vector<Sortable*>& Registry() {
    // Never freed: components may be destroyed after this file's statics at exit.
    static auto* registry = new std::vector<Sortable*>;
    return *registry;
}

} // namespace

Sortable::Sortable() {
    Registry().push_back(this);
}

Sortable::~Sortable() {
    std::erase(Registry(), this);
}

const std::vector<Sortable*>& Sortable::All() {
    return Registry();
}

} // namespace engine
