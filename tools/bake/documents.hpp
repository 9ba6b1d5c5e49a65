#pragma once

#include "tools/bake/oven.hpp"

namespace bake {

/// Copies the content that needs no baking: balance tables, effects and embedded documents.
void CopyDocuments(Oven& oven);

} // namespace bake
