/*
 * Serves the club's account calls and keeps what they change in an AccountStore. Both kinds of
 * account reach SignIn with a token: password accounts get theirs from the UserPool, Google
 * accounts trade a code from IssueGoogleCode in RefreshGoogleToken. SignIn then lists the device
 * with the account, and from there on Caller recognises the pair of pseudoId and deviceId without
 * a token. AddRoutes has to run before a request comes in, since it creates the user pool.
 */
#include "standins/club/accounts/account_service.hpp"

#include "engine/storage/crypto.hpp"
#include "maker/club/links/subscription_utils.hpp"

namespace standins {
namespace {

using engine::Json;

Reply Unauthorized() {
    return Reply::Status("Unauthorized", 401);
}

Json Describe(const StoredAccount& account) {
    return Json::Object({{"status", "OK"},
                         {"anonymousUser", false},
                         {"emailAdded", account.emailAdded},
                         {"promotionsConsent", account.promotions},
                         {"newsletterConsent", account.newsletter}});
}

} // namespace

// One table feeds both the routes and the configuration, so an address that ConfigFor announces is
// one that AddRoutes serves. The keys are what the client looks up; a new entry also needs the
// array's size raised here and in the header.
const std::array<AccountService::Function, 9> AccountService::FUNCTIONS{{
    {"aws_authentication", "/awsAuthentication", &AccountService::AwsAuthentication},
    {"sign_in_with_email_pass", "/signInWithEmailPass", &AccountService::SignIn<false>},
    {"delete_email_pass_user", "/deleteEmailPassUser", &AccountService::DeleteUser<false>},
    {"refresh_google_token", "/refreshGoogleToken", &AccountService::RefreshGoogleToken},
    {"sign_in_with_google", "/signInWithGoogle", &AccountService::SignIn<true>},
    {"delete_google_user", "/deleteGoogleUser", &AccountService::DeleteUser<true>},
    {"silent_sign_in", "/silentSignIn", &AccountService::SilentSignIn},
    {"set_contact_by_email_consent", "/setContactByEmailConsent", &AccountService::SetContactByEmailConsent},
    {"add_feedback_email", "/addFeedbackEmail", &AccountService::AddFeedbackEmail},
}};

// The pool comes first because AwsAuthentication dereferences the optional without a check. The
// handlers hold this object's address, so it must stay in place for as long as the server can call
// them.
void AccountService::AddRoutes(Server& server) {
    _userPool.emplace(_store, server);
    for (const Function& function : FUNCTIONS) {
        server.Route(function.path, std::bind_front(function.handler, this));
    }
    server.Route(UserPool::CONFIRMATION_PAGE, [this](const Request& request) { return _userPool->Confirm(request); });
}

Json AccountService::ConfigFor(const std::string& host) {
    Json endpoints;
    for (const Function& function : FUNCTIONS) {
        endpoints.Set(function.key, host + function.path);
    }
    return Json::Object({{"firebase_endpoints", endpoints},
                         {"app_info", Json::Object({{"google_api_web_client_id", "stand-in-client"}})}});
}

// The mutex is needed because the chooser adds codes from outside the server's handlers, while
// RefreshGoogleToken takes them out inside one.
std::string AccountService::IssueGoogleCode(std::string email) {
    const std::scoped_lock lock(_codesMutex);
    return _googleCodes.emplace(engine::crypto::RandomUuid(), std::move(email)).first->first;
}

Reply AccountService::RefreshGoogleToken(const Request& request) {
    const std::scoped_lock lock(_codesMutex);
    // Taking the entry out of the map is what makes a code work once: a second request with the
    // same code finds nothing and gets 401.
    const auto code = _googleCodes.extract(request.Param("code"));
    if (!code) {
        return Unauthorized();
    }
    const StoredAccount* known = _store.Find(code.mapped(), true);
    return {.contentType = "text/plain", .body = _store.IssueToken(known ? *known : _store.Add(code.mapped(), true))};
}

template <bool IS_GOOGLE>
Reply AccountService::SignIn(const Request& request) {
    StoredAccount* account = _store.Redeem(request.Param("token"), IS_GOOGLE);
    const std::string device = request.Param("deviceId");
    if (!account || device.empty()) {
        return Unauthorized();
    }
    // Erasing before appending keeps a device in the list once, however often it signs in.
    std::erase(account->devices, device);
    account->devices.push_back(device);
    _store.Save();
    Json user = Describe(*account);
    user.Set("pseudoId", account->pseudoId);
    return Reply::Json(user);
}

template <bool IS_GOOGLE>
Reply AccountService::DeleteUser(const Request& request) {
    // The token decides which account goes. A pseudoId is optional, but if one is sent it must
    // lead, with its device, to that same account; comparing pointers is enough, as both point
    // into the store's one list.
    const StoredAccount* account = _store.Redeem(request.Param("token"), IS_GOOGLE);
    // The chooser lets the user pick another account than the one that is signed in.
    if (!account || (!request.Param("pseudoId").empty() && account != Caller(request))) {
        return Unauthorized();
    }
    _store.Remove(*account);
    _store.Save();
    return Reply::Status("OK");
}

Reply AccountService::SilentSignIn(const Request& request) {
    const StoredAccount* account = Caller(request);
    // Without a caller, a default account is described, so the reply keeps the same members with
    // every flag false, and canLogin tells the two cases apart.
    Json reply = Describe(account ? *account : StoredAccount{});
    reply.Set("canLogin", account != nullptr);
    return Reply::Json(reply);
}

Reply AccountService::SetContactByEmailConsent(const Request& request) {
    StoredAccount* account = Caller(request);
    if (!account) {
        return Unauthorized();
    }
    account->promotions = request.Param("promotions") == "1";
    account->newsletter = request.Param("newsletter") == "1";
    _store.Save();
    return Reply::Status("OK");
}

Reply AccountService::AddFeedbackEmail(const Request& request) {
    if (!quillora::subscription::SubscriptionUtils::IsEmailValid(request.Param("emailToAdd"))) {
        return Reply::Status("Bad address", 400);
    }
    // The address itself is not kept, only the fact that one was given. A caller who is not signed
    // in still gets OK, with nothing stored.
    if (StoredAccount* account = Caller(request)) {
        account->emailAdded = true;
        _store.Save();
    }
    return Reply::Status("OK");
}

StoredAccount* AccountService::Caller(const Request& request) {
    StoredAccount* account = _store.FindById(request.Param("pseudoId"));
    return account && std::ranges::count(account->devices, request.Param("deviceId")) > 0 ? account : nullptr;
}

} // namespace standins
