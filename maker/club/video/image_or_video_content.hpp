#pragma once

#include "maker/club/video/video_content.hpp"
#include "maker/club/widgets/image_content.hpp"

namespace quillora::subscription {

/// A slot that shows either a picture or a video.
class ImageOrVideoContent final : public engine::Component {
public:
    ImageOrVideoContent(VideoContent& videoContentController, ImageContent& imageContentController)
        : _video(videoContentController), _image(imageContentController) {}

    void Setup(bool isImage, const std::string& videoURL, std::shared_ptr<engine::Texture> image,
               const std::string& imageClickLink) {
        _video.GetNode().SetActive(!isImage);
        _image.GetNode().SetActive(isImage);
        Dispose();
        isImage ? _image.Setup(std::move(image), imageClickLink) : _video.Setup(videoURL);
    }

    void Dispose() {
        _video.Dispose();
        _image.Dispose();
    }

private:
    VideoContent& _video;
    ImageContent& _image;
};

} // namespace quillora::subscription
