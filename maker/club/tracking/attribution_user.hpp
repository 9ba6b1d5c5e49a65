#pragma once

#include <string>

namespace quillora::subscription {

/// What the club calls of the outside attribution SDK: it names the signed-in account.
class IAttributionUser {
public:
    /// Set by the app before the first scene; none in a build without that SDK.
    static inline IAttributionUser* installed = nullptr;

    virtual ~IAttributionUser() = default;

    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void UnsetCustomUserId() = 0;
};

} // namespace quillora::subscription
