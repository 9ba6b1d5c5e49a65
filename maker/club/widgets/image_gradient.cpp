/*
 * Recolours up to four vertices of the image's mesh, taken in the order bottom left, top left, top
 * right, bottom right.
 */
#include "maker/club/widgets/image_gradient.hpp"

#include "engine/render/mesh.hpp"

namespace quillora::subscription {

void ImageGradient::OnActivate() {
    const std::array colors{_corners.bottomLeftColor, _corners.topLeftColor, _corners.topRightColor,
                            _corners.bottomRightColor};
    // The colours are copied into the effect, so it needs nothing from this component when it
    // runs.
    _image.SetMeshEffect([colors](engine::Mesh& mesh) {
        for (std::size_t corner = 0; corner < std::min(colors.size(), mesh.vertices.size()); ++corner) {
            mesh.vertices[corner].color = colors[corner];
        }
    });
}

} // namespace quillora::subscription
