/*
 * Carries a link from one process to another over a Unix socket at an agreed path. The constructor
 * binds the socket and starts a thread that waits in poll; Receive reads one peer at a time and
 * passes the link to Application::OpenLink, which queues it for the main thread. Send is the other
 * end: it writes the link, closes its writing side and waits for the listener to close in turn.
 * The destructor wakes the thread through a pipe and joins it before anything it uses goes away.
 */
#include "engine/platform/link_channel.hpp"

#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"

namespace engine {
namespace {

/// How long either side waits for the other to speak, in milliseconds.
constexpr int PATIENCE_MS = 2000;

/// Closes its descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    // The source is left with -1, so just one of the two closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The old descriptor passes to the other object, which closes it when destroyed.
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }

    int Get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit with its terminating zero: where sun_path has 108 bytes, 107 characters
    // are the most.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool WaitUntilReadable(int descriptor, int milliseconds) {
    pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
    // False on a time-out and on an error alike. A peer that has hung up counts as readable, and
    // read then returns 0.
    return poll(&ready, 1, milliseconds) > 0;
}

/// All that the peer writes before it closes its side, or none if it says too much or too slowly.
std::optional<std::string> ReadAll(int descriptor, std::size_t limit) {
    std::string text;
    char buffer[1024];
    // The patience starts anew with each read.
    while (WaitUntilReadable(descriptor, PATIENCE_MS)) {
        const ssize_t count = read(descriptor, buffer, sizeof(buffer));
        // The peer's close is the only way to succeed. Text that has come in so far is dropped on
        // a time-out, an error or an excess.
        if (count == 0) {
            return text;
        }
        if (count < 0 || text.size() + static_cast<std::size_t>(count) > limit) {
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

bool IsSameUser(int descriptor) {
    // The kernel records these credentials when the peer connects, so the peer does not state them
    // itself.
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

} // namespace

// The thread holds a plain pointer to this, so it must keep its address and outlive the thread.
struct LinkChannel::Listener {
    std::string path;
    Descriptor socket;
    /// Written to when the listener is to stop.
    Descriptor stopRead;
    Descriptor stopWrite;
    std::thread thread;

    void Run() const {
        for (;;) {
            pollfd waits[] = {{.fd = socket.Get(), .events = POLLIN, .revents = 0},
                              {.fd = stopRead.Get(), .events = POLLIN, .revents = 0}};
            // After an interrupting signal both revents are still 0, so the loop simply waits
            // again.
            if (poll(waits, 2, -1) < 0 && errno != EINTR) {
                return;
            }
            // Looked at before the socket, so a stop wins over a link that arrives at the same
            // moment.
            if (waits[1].revents != 0) {
                return;
            }
            if ((waits[0].revents & POLLIN) != 0) {
                Receive();
            }
        }
    }

    void Receive() const {
        // Closed on every way out of here, which is the sign that Send waits for.
        const Descriptor peer(accept4(socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!peer) {
            return;
        }
        if (!IsSameUser(peer.Get())) {
            Log::Warning("A link from another user was turned away");
            return;
        }
        if (const std::optional<std::string> link = ReadAll(peer.Get(), MAX_LINK); link && !link->empty()) {
            Application::OpenLink(*link);
        }
    }
};

LinkChannel::LinkChannel(std::string path) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    // It never blocks: a peer that gives up between the wake-up and the accept must not hold the listener.
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    int stop[2] = {-1, -1};
    // The caller holds the program's lock, so a file left at the path is a dead copy's.
    unlink(path.c_str());
    // Each step runs only if those before it succeeded. The mode is narrowed before listen, as
    // nobody can connect until then. The pipe comes last, so no failure leaves its ends open.
    const bool listening =
        address && socket && bind(socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
        chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0 && listen(socket.Get(), 4) == 0 && pipe2(stop, O_CLOEXEC) == 0;
    if (!listening) {
        Log::Warning("Links cannot reach this copy of the program through {}: {}", path, std::strerror(errno));
        // With _listener still empty, the destructor has nothing to stop or remove.
        return;
    }
    _listener = std::make_unique<Listener>(Listener{.path = std::move(path),
                                                    .socket = std::move(socket),
                                                    .stopRead = Descriptor(stop[0]),
                                                    .stopWrite = Descriptor(stop[1]),
                                                    .thread = {}});
    // Started only now, when the listener has its final place on the heap and its descriptors are
    // set.
    _listener->thread = std::thread([listener = _listener.get()] { listener->Run(); });
}

LinkChannel::~LinkChannel() {
    if (!_listener) {
        return;
    }
    const char stop = 0;
    // The byte's value does not matter; its arrival ends the poll. A link being received at that
    // moment is finished first.
    [[maybe_unused]] const ssize_t written = write(_listener->stopWrite.Get(), &stop, 1);
    _listener->thread.join();
    unlink(_listener->path.c_str());
}

// True means that the listener closed its side in time without sending a byte.
bool LinkChannel::Send(const std::string& path, std::string_view link) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!address || !socket || link.size() > MAX_LINK ||
        connect(socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        return false;
    }
    for (std::string_view rest = link; !rest.empty();) {
        // It may take only part: of 10 bytes with 6 taken, the next round sends the last 4.
        // MSG_NOSIGNAL turns a vanished listener into an error here; otherwise SIGPIPE would by
        // default end the process.
        const ssize_t count = send(socket.Get(), rest.data(), rest.size(), MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
    // The listener closes its side once it has the whole link.
    shutdown(socket.Get(), SHUT_WR);
    // With a limit of 0, any byte in reply counts as failure.
    return ReadAll(socket.Get(), 0).has_value();
}

} // namespace engine
