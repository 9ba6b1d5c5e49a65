/*
 * Shows a shared picture and opens a link when tapped. `Setup` empties the banner first, so with a
 * null picture the image stays hidden, though the new link is kept. A link that is not a web
 * address is only logged, without the click sound.
 */
#include "maker/club/widgets/image_content.hpp"

#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/links/link_opener.hpp"

namespace quillora::subscription {

void ImageContent::Setup(std::shared_ptr<engine::Texture> picture, std::string urlLink, bool followsPicture) {
    Dispose();
    link = std::move(urlLink);
    dynamicSize = followsPicture;
    texture = std::move(picture);
    if (texture) {
        image.SetTexture(texture);
        image.SetEnabled(true);
    }
}

void ImageContent::Dispose() {
    image.SetSprite({});
    image.SetEnabled(false);
    texture.reset();
}

void ImageContent::OnUpdate() {
    if (texture && dynamicSize) {
        // This is worked out in each frame, so it also follows a change of width: a frame 600 wide
        // with a picture of 300 by 100 becomes 600 / 300 * 100 = 200 high.
        root.SetHeight(root.Width() / static_cast<float>(texture->Width()) * static_cast<float>(texture->Height()));
    }
}

void ImageContent::OnPointerClick(const engine::ui::PointerEvent&) {
    if (!LinkOpener::IsWebAddress(link)) {
        engine::Log::Info("Image was clicked but url '{}' was invalid.", link);
        return;
    }
    LinkOpener::TryOpen(link);
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
}

} // namespace quillora::subscription
