#pragma once

#include "engine/core/log.hpp"
#include "engine/net/url.hpp"
#include "engine/storage/record.hpp"
#include "engine/time/routine.hpp"

namespace quillora::subscription {

using Form = engine::NamedTexts;

struct RequestReply {
    bool success = false;
    std::string text;

    /// None after a failure, and for a text that is no such record.
    template <class Record>
    std::optional<Record> As() const {
        // The parser's own message quotes the text, which may hold a token.
        std::optional<Record> record = success ? engine::ParseRecord<Record>(text) : std::nullopt;
        if (success && !record) {
            engine::Log::Error("An account function's reply of {} bytes cannot be read.", text.size());
        }
        return record;
    }
};

/// The one way to the cloud functions. The loading popup blocks all input until they answer, so nothing here waits
/// for ever.
class Request {
public:
    static constexpr engine::Seconds TIMEOUT = 15;

    /// An empty address fails at once, and so does one that is neither https nor on this machine. Redirects are not
    /// followed.
    static void Post(const std::string& url, const Form& form, std::function<void(const RequestReply&)> callback);
    /// The same, to be awaited.
    static engine::Future<RequestReply> Post(const std::string& url, const Form& form);
    /// The same, with the reply as a `T`: the success of the exchange, the reply's text whatever the success, or
    /// the text read as an optional record.
    template <class T>
    static void Post(const std::string& url, const Form& form, std::function<void(T)> callback) {
        Post(url, form,
             std::function<void(const RequestReply&)>(
                 [callback = std::move(callback)](const RequestReply& reply) { callback(As<T>(reply)); }));
    }
    template <class T>
    static T As(const RequestReply& reply) {
        if constexpr (std::is_same_v<T, bool>) {
            return reply.success;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return reply.text;
        } else {
            return reply.As<typename T::value_type>();
        }
    }

    // These wait for what a form needs, and give up after the time-out.
    static engine::Routine WaitForDeviceId();
    static engine::Routine WaitForCountry();
    /// "XX" while it is not known.
    static std::string Country();
    static std::string Flag(bool flag) { return flag ? "1" : "0"; }
};

} // namespace quillora::subscription
