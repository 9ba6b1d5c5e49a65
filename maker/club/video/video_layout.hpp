#pragma once

#include "engine/ui/builders.hpp"
#include "maker/club/video/image_or_video_content.hpp"

namespace quillora::subscription {

/// A picture with round corners that opens its link.
ImageContent& AddImageBanner(engine::ui::Parent parent, const engine::ui::RectDefinition& frame);
/// For a column that stretches it; it becomes as high as what it shows.
ImageOrVideoContent& AddImageOrVideo(engine::ui::Parent column, std::string_view name);

} // namespace quillora::subscription
