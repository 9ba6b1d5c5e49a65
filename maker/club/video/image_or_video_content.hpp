/*
 * Switches between two contents by activating the node of the chosen one, emptying both and
 * handing the chosen one its source.
 */
#pragma once

#include "maker/club/video/video_content.hpp"
#include "maker/club/widgets/image_content.hpp"

namespace quillora::subscription {

/// A slot that shows either a picture or a video.
class ImageOrVideoContent final : public engine::Component {
public:
    ImageOrVideoContent(VideoContent& videoContentController, ImageContent& imageContentController)
        : videoContentController(videoContentController), imageContentController(imageContentController) {}

    void Setup(bool isImage, const std::string& videoURL, std::shared_ptr<engine::Texture> image,
               const std::string& imageClickLink) {
        // The nodes are switched first because `VideoContent::Setup` starts playback only in an
        // active view.
        videoContentController.GetNode().SetActive(!isImage);
        imageContentController.GetNode().SetActive(isImage);
        // A video whose address stays the same loses its target here and gets a new one in its
        // next `UpdateFrame`.
        Dispose();
        isImage ? imageContentController.Setup(std::move(image), imageClickLink)
                : videoContentController.Setup(videoURL);
    }

    void Dispose() {
        videoContentController.Dispose();
        imageContentController.Dispose();
    }

    VideoContent& videoContentController;
    ImageContent& imageContentController;
};

} // namespace quillora::subscription
