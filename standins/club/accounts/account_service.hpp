#pragma once

#include <mutex>

#include "standins/club/accounts/user_pool.hpp"

namespace standins {

/// Stands in for the maker's cloud functions for accounts.
class AccountService {
public:
    void AddRoutes(Server& server);
    /// What the club's configuration says about accounts, when the functions are on this host.
    static engine::Json ConfigFor(const std::string& host);

    /// For the account chooser: a code that can be exchanged for a token once.
    std::string IssueGoogleCode(std::string email);

private:
    struct Function {
        const char* key;
        const char* path;
        Reply (AccountService::*handler)(const Request&);
    };
    static const std::array<Function, 9> FUNCTIONS;

    Reply AwsAuthentication(const Request& request) { return _userPool->Act(request); }
    Reply RefreshGoogleToken(const Request& request);
    template <bool IS_GOOGLE>
    Reply SignIn(const Request& request);
    template <bool IS_GOOGLE>
    Reply DeleteUser(const Request& request);
    Reply SilentSignIn(const Request& request);
    Reply SetContactByEmailConsent(const Request& request);
    Reply AddFeedbackEmail(const Request& request);

    /// The account that the common fields name, if it has signed in on that device.
    StoredAccount* Caller(const Request& request);

    AccountStore _store;
    std::optional<UserPool> _userPool;
    std::mutex _codesMutex;
    /// The address that each was issued for.
    std::map<std::string, std::string> _googleCodes;
};

} // namespace standins
