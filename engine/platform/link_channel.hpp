#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// How a second start of the program hands the link that it was given to the copy that already runs, which announces
/// it through `Application::LinkActivated`. It is a local socket that only this user may reach, so a link from
/// anybody else is turned away. A link is at most `MAX_LINK` bytes.
class LinkChannel {
public:
    static constexpr std::size_t MAX_LINK = 8192;

    /// Listens at `path`, a file that only the copy holding the program's lock may own. Where that cannot be done, it
    /// logs a warning and listens to nobody.
    explicit LinkChannel(std::string path);
    LinkChannel(const LinkChannel&) = delete;
    LinkChannel& operator=(const LinkChannel&) = delete;
    ~LinkChannel();

    /// Whether the copy that listens at `path` took the link.
    static bool Send(const std::string& path, std::string_view link);

private:
    struct Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace engine
