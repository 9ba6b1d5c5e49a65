#pragma once

#include <functional>
#include <string>

namespace quillora {

/// The tracking-permission request of the other phone platform. Here nobody answers: the callback is only kept.
class ATTRequest {
public:
    using StatusCallback = std::function<void(const std::string& status)>;

    static void Request(StatusCallback callback) { _callback = std::move(callback); }
    static void GetStatus(StatusCallback callback) { _callback = std::move(callback); }

private:
    static inline StatusCallback _callback;
};

} // namespace quillora
