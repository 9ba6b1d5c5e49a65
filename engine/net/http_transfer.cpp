/*
 * Performs the transfers on one worker thread with libcurl's multi interface. `Start` queues a
 * transfer under the mutex and wakes the worker; `Run` wraps it in a `Connection`, drives all
 * connections together, and on completion fills `received` and calls `Finish`. The `Connection`
 * objects live and die on the worker, and the other threads reach it through the queue, the flags
 * and the wake-up call. The multi handle must outlive the thread, since dropping a connection
 * detaches it from there.
 */
#include "engine/net/http_transfer.hpp"

#include "engine/storage/files.hpp"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/format.h>
#include <fstream>
#include <list>

namespace engine {
namespace {

constexpr int POLL_MILLISECONDS = 1000;
constexpr long MAX_REDIRECTS = 10;
constexpr int FIRST_ERROR_STATUS = 400;
constexpr const char* PROTOCOLS = "http,https";

/// Callers put titles and names into addresses as they stand; a request line may hold visible ASCII only.
std::string EscapeInvisible(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        // Bytes of UTF-8 letters fail this test whether `char` is signed or not, so they are
        // escaped one by one. A `%` passes unchanged, which keeps an already escaped address from
        // being escaped twice.
        escaped += c > ' ' && c <= '~' ? std::string(1, c) : EscapeUrlData({&c, 1});
    }
    return escaped;
}

bool IsLoopback(std::string_view url) {
    // The added colon makes a host match with or without a port: "localhost" becomes "localhost:"
    // and "localhost:8080" becomes "localhost:8080:". A longer name such as "localhost.example"
    // does not match.
    const std::string host = Url::Parse(url).value_or(Url()).authority + ":";
    return host.starts_with("127.0.0.1:") || host.starts_with("localhost:");
}

HttpFailure FailureOf(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpFailure::BadAddress;
    case CURLE_COULDNT_RESOLVE_HOST: return HttpFailure::UnknownHost;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
    default: return HttpFailure::Other;
    }
}

/// One transfer while the library works on it.
class Connection {
public:
    Connection(CURLM* multi, std::shared_ptr<HttpTransfer> transfer) : _multi(multi), _transfer(std::move(transfer)) {
        const HttpRequestDef& def = _transfer->def;
        Set(CURLOPT_URL, EscapeInvisible(def.url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, def.followsRedirects && def.headers.empty() ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Keeps libcurl from using signals for its time-outs, which would affect the whole process
        // and not just this thread.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or dropping the transfer would wait for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // The denser encodings take a server tens of milliseconds for a small answer.
        Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        if (IsLoopback(def.url)) {
            Set(CURLOPT_PROXY, "");
        }
        Set(CURLOPT_WRITEFUNCTION, &Connection::OnBody);
        // libcurl keeps this address for `OnBody`, so a connection must never move. Hence the
        // deleted copying and the `std::list` in `Run`.
        Set(CURLOPT_WRITEDATA, this);
        SetBody(def);
        for (const auto& [name, value] : def.headers) {
            AddHeader(name, value);
        }
        // Comes after `SetBody` and the loop, which both add to the list. libcurl keeps the
        // pointer without copying, so the list is freed only after the handle.
        Set(CURLOPT_HTTPHEADER, _headers);
        if (!def.downloadTo.empty()) {
            // The object's address keeps the drafts of two simultaneous downloads to the same
            // target apart.
            _draftPath = fmt::format("{}.{}.part", def.downloadTo, fmt::ptr(this));
            _draft.open(_draftPath, std::ios::binary);
        }
        // From here on the multi handle drives the transfer, so the options have to be set before.
        curl_multi_add_handle(_multi, _easy);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        // The handle leaves the multi handle before it is cleaned up, and the parts and headers it
        // refers to are freed last.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_mime_free(_parts);
        curl_slist_free_all(_headers);
        // A successful download was renamed by now, so this clears away the draft of a failed or
        // abandoned one.
        Files::Remove(_draftPath);
    }

    bool Owns(const CURL* easy) const { return easy == _easy; }
    const std::shared_ptr<HttpTransfer>& Transfer() const { return _transfer; }

    // Runs before `Finish`, while the main thread still leaves `received` alone.
    void Conclude(CURLcode code) {
        HttpResponse& response = _transfer->received;
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // The -1 selects the last request of a redirect chain, so headers of the hops before it
        // are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        // The order matters: a broken transfer can still carry a status of 200, and the draft may
        // be kept only once both checks have passed. A 404 page thus never replaces the target
        // file.
        if (code != CURLE_OK) {
            response.result = HttpResult::ConnectionError;
            response.failure = FailureOf(code);
            response.error = curl_easy_strerror(code);
        } else if (status >= FIRST_ERROR_STATUS) {
            response.result = HttpResult::ProtocolError;
            response.error = fmt::format("HTTP status {}", status);
        } else if (KeepDownload(response.error)) {
            response.result = HttpResult::Success;
        } else {
            response.result = HttpResult::ConnectionError;
            response.failure = HttpFailure::Other;
        }
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy, option, value);
    }

    void AddHeader(std::string_view name, std::string_view value) {
        std::string line = fmt::format("{}: {}", name, value);
        // A line break in a value would start a header of its own.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        _headers = curl_slist_append(_headers, line.c_str());
    }

    void SetBody(const HttpRequestDef& def) {
        if (def.form || def.json) {
            // JSON wins if both are given, and either one wins over `files`.
            const std::string body = def.json ? *def.json : EncodeQuery(*def.form);
            // The size has to be set first, because the next option copies that many bytes at
            // once. Without it the copy would stop at the first zero byte. The copy itself is
            // needed since `body` ends with this block.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
            AddHeader("Content-Type", def.json ? "application/json" : "application/x-www-form-urlencoded");
        } else if (!def.files.empty()) {
            _parts = curl_mime_init(_easy);
            for (const HttpFilePart& file : def.files) {
                curl_mimepart* part = curl_mime_addpart(_parts);
                curl_mime_name(part, file.field.c_str());
                curl_mime_filename(part, file.fileName.c_str());
                curl_mime_type(part, file.contentType.c_str());
                curl_mime_data(part, file.bytes.data(), file.bytes.size());
            }
            Set(CURLOPT_MIMEPOST, _parts);
        }
    }

    bool KeepDownload(std::string& error) {
        if (_draftPath.empty()) {
            return true;
        }
        // Closing flushes the last bytes, so the check after it also catches a disk that fills up
        // at the end, as well as a file that never opened.
        _draft.close();
        if (!_draft) {
            error = "Cannot write " + _transfer->def.downloadTo;
            return false;
        }
        return Files::Rename(_draftPath, _transfer->def.downloadTo, &error);
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t count, void* user) {
        Connection& self = *static_cast<Connection*>(user);
        if (self._draftPath.empty()) {
            self._transfer->received.body.append(data, count);
            return count;
        }
        // Returning fewer bytes than were delivered makes libcurl stop with a write error, which
        // `Conclude` reports as a connection error of kind `Other`.
        return self._draft.write(data, static_cast<std::streamsize>(count)) ? count : 0;
    }

    CURLM* _multi;
    // Shared, so the request and the response being written survive when the caller drops its
    // handle.
    std::shared_ptr<HttpTransfer> _transfer;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    curl_mime* _parts = nullptr;
    std::string _draftPath;
    std::ofstream _draft;
};

} // namespace

HttpTransferThread::HttpTransferThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    // Last, because `Run` uses the library and the multi handle from its first pass.
    _thread = std::thread(&HttpTransferThread::Run, this);
}

HttpTransferThread::~HttpTransferThread() {
    // The flag goes up before the wake-up; the other way round, the worker could look too early
    // and sleep for up to a full poll. The join then lets `Run` destroy its connections before the
    // multi handle goes.
    _stopping = true;
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
}

void HttpTransferThread::Start(std::shared_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(_mutex);
    _new.push_back(std::move(transfer));
    // A wake-up sent while the worker is busy is not lost: its next poll returns at once and the
    // loop takes the new transfer.
    curl_multi_wakeup(_multi);
}

void HttpTransferThread::Abandon(HttpTransfer& transfer) {
    transfer.abandoned = true;
    curl_multi_wakeup(_multi);
}

void HttpTransferThread::WaitUntilFinishedOrStalled(const HttpTransfer& transfer) {
    std::unique_lock lock(_mutex);
    // Returns at once if the transfer has ended or its stall time has passed. The wait releases
    // the mutex, so `Finish` can get in.
    _progress.wait_until(lock, transfer.stalledAt, [&] { return transfer.finished || transfer.abandoned; });
}

void HttpTransferThread::Run() {
    std::list<Connection> connections;
    while (!_stopping) {
        for (std::shared_ptr<HttpTransfer>& transfer : TakeNew()) {
            connections.emplace_back(_multi, std::move(transfer));
        }
        // Before the transfers are driven, so abandoned ones get no further work. Destroying a
        // connection cancels its transfer.
        connections.remove_if([](const Connection& each) { return each.Transfer()->abandoned.load(); });
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            // Always finds one, since a handle is in the multi handle exactly as long as its
            // connection is in the list.
            const auto done =
                std::ranges::find_if(connections, [&](const auto& each) { return each.Owns(message->easy_handle); });
            done->Conclude(message->data.result);
            // The copy keeps the transfer alive past the erasing. `Finish` comes last, so the
            // connection is gone and no longer touches the response when the main thread sees it
            // as finished.
            const std::shared_ptr<HttpTransfer> transfer = done->Transfer();
            connections.erase(done);
            Finish(*transfer);
        }
        // Sleeps until a socket is ready, a time-out of the library is due, a wake-up comes or a
        // second has passed.
        curl_multi_poll(_multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
}

std::vector<std::shared_ptr<HttpTransfer>> HttpTransferThread::TakeNew() {
    const std::scoped_lock lock(_mutex);
    // Takes the whole queue in one move, so the lock is free again while the connections are set
    // up.
    return std::exchange(_new, {});
}

void HttpTransferThread::Finish(HttpTransfer& transfer) {
    // Setting the flag under the mutex closes the gap between a waiter's check and its sleep, in
    // which the notification would go unheard.
    const std::scoped_lock lock(_mutex);
    transfer.finished = true;
    _progress.notify_all();
}

} // namespace engine
