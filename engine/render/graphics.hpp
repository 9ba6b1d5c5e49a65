#pragma once

#include "engine/render/image.hpp"

#include <string>

namespace engine {

struct GraphicsStats {
    /// Batches: a software driver gets a long one in parts.
    int drawCalls = 0;
    int triangles = 0;
    int vertices = 0;
    /// The main thread's processor time in the graphics driver.
    double driverMilliseconds = 0;
};

/// Draws the scene. `Draw` and the calls that read its picture need a current OpenGL ES 3 context, with no depth or
/// stencil buffer; nothing else in the module does.
class Graphics {
public:
    /// Raises the renderers' visibility notices. Once a frame, drawn or not.
    static void Cull();
    /// Draws the cameras with a target, the main camera, and then the overlays. Each view is handed to the driver while
    /// it is made, so that the card can start on it.
    static void Draw(int pixelWidth, int pixelHeight);
    /// Waits until the driver has drawn everything.
    static void Finish();
    /// The picture of the last `Draw`; read it before the buffers are swapped.
    static Image ReadPixels();
    /// Writes that picture as a PNG. Logs an error and returns false if it cannot.
    static bool SaveScreenshot(const std::string& path);
    /// What the last `Draw` cost.
    static GraphicsStats Stats();
    /// Frees all that lives in the context. Call it before the context goes; a later `Draw` starts afresh.
    static void Shutdown();
};

} // namespace engine
