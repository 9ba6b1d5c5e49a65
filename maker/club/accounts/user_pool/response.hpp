#pragma once

#include "engine/storage/record.hpp"

#include <map>

namespace quillora::subscription::cognito {

/// The service's error codes, each named as itself. The screens tell two of them apart.
struct ErrorCodes {
    static constexpr std::string_view AliasExistsException = "AliasExistsException";
    static constexpr std::string_view CodeMismatchException = "CodeMismatchException";
    static constexpr std::string_view ExpiredCodeException = "ExpiredCodeException";
    static constexpr std::string_view ForbiddenException = "ForbiddenException";
    static constexpr std::string_view InternalErrorException = "InternalErrorException";
    static constexpr std::string_view InvalidLambdaResponseException = "InvalidLambdaResponseException";
    static constexpr std::string_view InvalidParameterException = "InvalidParameterException";
    static constexpr std::string_view LimitExceededException = "LimitExceededException";
    static constexpr std::string_view NotAuthorizedException = "NotAuthorizedException";
    static constexpr std::string_view ResourceNotFoundException = "ResourceNotFoundException";
    static constexpr std::string_view TooManyFailedAttemptsException = "TooManyFailedAttemptsException";
    static constexpr std::string_view TooManyRequestsException = "TooManyRequestsException";
    static constexpr std::string_view UnexpectedLambdaException = "UnexpectedLambdaException";
    static constexpr std::string_view UserLambdaValidationException = "UserLambdaValidationException";
    static constexpr std::string_view UserNotFoundException = "UserNotFoundException";
    static constexpr std::string_view UserNotConfirmedException = "UserNotConfirmedException";
    static constexpr std::string_view UsernameExistsException = "UsernameExistsException";
    static constexpr std::string_view CodeDeliveryFailureException = "CodeDeliveryFailureException";
    /// Not the service's own: no reply came, or it could not be read.
    static constexpr std::string_view UnreadableReplyException = "UnreadableReplyException";
};

struct DeviceMetadata {
    std::string DeviceGroupKey;
    std::string DeviceKey;

    ENGINE_RECORD(DeviceGroupKey, DeviceKey)
};

/// Of all its tokens the app uses only the access token.
struct AuthenticationResult {
    std::string AccessToken;
    int ExpiresIn = 0;
    std::string IdToken;
    std::optional<DeviceMetadata> NewDeviceMetadata;
    std::string RefreshToken;
    std::string TokenType;

    ENGINE_RECORD(AccessToken, ExpiresIn, IdToken, NewDeviceMetadata, RefreshToken, TokenType)
};

/// The payload of a sign-in. The service may ask for a further challenge instead of giving a result.
struct LoginResponse {
    std::optional<cognito::AuthenticationResult> AuthenticationResult;
    std::string ChallengeName;
    std::map<std::string, std::string> ChallengeParameters;
    std::string Session;

    ENGINE_RECORD(AuthenticationResult, ChallengeName, ChallengeParameters, Session)

    /// Empty when the service asks for a further challenge.
    std::string AccessToken() const { return AuthenticationResult ? AuthenticationResult->AccessToken : ""; }
};

struct CodeDelivery {
    std::string AttributeName;
    std::string DeliveryMedium;
    std::string Destination;

    ENGINE_RECORD(AttributeName, DeliveryMedium, Destination)
};

/// The payload of a sign-up; the screens read only whether it succeeded and its error.
struct SignUpResponse {
    std::optional<CodeDelivery> CodeDeliveryDetails;
    bool UserConfirmed = false;
    std::string UserSub;

    ENGINE_RECORD(CodeDeliveryDetails, UserConfirmed, UserSub)
};

/// The proxy's wrapping of the service's answer, whose body is a `T`.
template <class T>
struct Response {
    int status = 0;
    /// The answer's body, itself JSON.
    std::string payload;
    std::string error;

    ENGINE_RECORD(status, payload, error)

    bool Successfull() const { return status >= 200 && status < 400; }
    bool WentUnanswered() const { return error == ErrorCodes::UnreadableReplyException; }
    /// For a flag, whether it succeeded; otherwise the body, none when it is no such record.
    auto Data() const {
        if constexpr (std::is_same_v<T, bool>) {
            return Successfull();
        } else {
            return engine::ParseRecord<T>(payload);
        }
    }
};

} // namespace quillora::subscription::cognito
