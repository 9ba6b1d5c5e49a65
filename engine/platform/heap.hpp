#pragma once

namespace engine {

/// Getting fresh memory from the system is most of what the first frame and a scene's load would cost. This makes the
/// heap keep what is freed, and has a background job fetch the memory that start-up is about to ask for.
void PrepareHeap();

} // namespace engine
