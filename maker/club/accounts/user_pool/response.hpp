#pragma once

#include "engine/storage/record.hpp"

namespace quillora::subscription::cognito {

/// The service's error codes that the app tells apart.
struct ErrorCodes {
    static constexpr std::string_view UserNotConfirmedException = "UserNotConfirmedException";
    static constexpr std::string_view UsernameExistsException = "UsernameExistsException";
    /// Not the service's own: no reply came, or it could not be read.
    static constexpr std::string_view UnreadableReplyException = "UnreadableReplyException";
};

/// The proxy's wrapping of the service's answer.
struct Response {
    int status = 0;
    /// The answer's body, itself JSON.
    std::string payload;
    std::string error;

    ENGINE_RECORD(status, payload, error)

    bool Successfull() const { return status >= 200 && status < 400; }
    bool WentUnanswered() const { return error == ErrorCodes::UnreadableReplyException; }
    template <class Record>
    std::optional<Record> Data() const {
        return engine::ParseRecord<Record>(payload);
    }
};

struct AuthenticationResult {
    std::string AccessToken;

    ENGINE_RECORD(AccessToken)
};

/// The payload of a sign-in. The service may ask for a further challenge instead of giving a result.
struct LoginResponse {
    std::optional<AuthenticationResult> result;
    std::string ChallengeName;

    ENGINE_RECORD(engine::JsonKey("AuthenticationResult", result), ChallengeName)

    std::string AccessToken() const { return result ? result->AccessToken : ""; }
};

} // namespace quillora::subscription::cognito
