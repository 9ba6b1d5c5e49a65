#pragma once

#include "engine/core/log.hpp"
#include "engine/storage/record.hpp"

namespace quillora::subscription {

/// What the cloud functions know of an account.
struct AccountFlags {
    bool anonymousUser = false;
    bool emailAdded = false;
    bool promotionsConsent = false;
    bool newsletterConsent = false;
};

/// The reply to a sign-in.
struct UserData : AccountFlags {
    std::string status;
    std::string pseudoId;

    ENGINE_RECORD(status, pseudoId, anonymousUser, emailAdded, promotionsConsent, newsletterConsent)

    void print() const { engine::Log::Info("UserData\n{}", engine::ToJson(*this).Dump()); }
};

struct SilentSignInData : AccountFlags {
    std::string status;
    /// The saved account may stay signed in.
    bool canLogin = false;

    ENGINE_RECORD(status, canLogin, anonymousUser, emailAdded, promotionsConsent, newsletterConsent)

    void print() const { engine::Log::Info("SilentSignInData\n{}", engine::ToJson(*this).Dump()); }
};

} // namespace quillora::subscription
