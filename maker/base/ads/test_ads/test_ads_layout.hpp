#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/button.hpp"

namespace quillora {

struct TestAdsReferences {
    engine::Node& root;
    engine::ui::Text& textAdLocationName;
    engine::ui::Text& textAdTypeName;
    engine::ui::Button& closeCompleted;
    engine::ui::Button& closeNotCompleted;
};

TestAdsReferences BuildTestAdOverlay(engine::Node& parent);

} // namespace quillora
