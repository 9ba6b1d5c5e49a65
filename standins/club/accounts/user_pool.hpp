#pragma once

#include "standins/club/accounts/account_store.hpp"
#include "standins/server/server.hpp"

namespace standins {

/// Stands in for the user pool behind its proxy. What it would mail goes to the outbox file: a link that confirms an
/// address, or a code that resets a password.
class UserPool {
public:
    static constexpr const char* CONFIRMATION_PAGE = "/confirmSignUp";

    UserPool(AccountStore& store, const Server& server) : _store(store), _server(server) {}

    Reply Act(const Request& request);
    Reply Confirm(const Request& request);

private:
    using Json = engine::Json;

    Reply SignUp(const Json& payload, const Request& request);
    Reply InitiateAuth(const Json& payload);
    Reply ResendConfirmationCode(const Json& payload);
    Reply ForgotPassword(const Json& payload);
    Reply ConfirmForgotPassword(const Json& payload);
    Reply ChangePassword(const Json& payload);

    StoredAccount* UserOf(const Json& payload) { return _store.Find(payload["Username"].AsString(), false); }
    void MailConfirmation(StoredAccount& account);

    AccountStore& _store;
    const Server& _server;
};

} // namespace standins
