/*
 * Runs sign-up, sign-in and password changes for accounts that have a password. Act picks an
 * operation by the service parameter and hands it the parsed payload; Confirm answers the link
 * from the mail and replies with a page for the browser. Codes go out through the outbox file,
 * while the account keeps only their hashes. A successful InitiateAuth ends in a token from the
 * AccountStore, which ChangePassword and the account service's handlers accept.
 */
#include "standins/club/accounts/user_pool.hpp"

#include <cstring>

#include "engine/storage/crypto.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "standins/state_folder.hpp"

namespace standins {
namespace {

using engine::Json;
using quillora::subscription::SubscriptionUtils;

// Counted since the last mailed code. After five wrong ones even the right code is refused, until
// ForgotPassword sends a new code and sets the count back to 0.
constexpr int MOST_WRONG_CODES = 5;
constexpr std::size_t LINK_CODE_BYTES = 16;

// The answer travels as a string inside the outer JSON, so the client has to parse twice. The
// status is a member of the body, as it is in Refuse.
Reply Accept(const Json& answer = Json::Object()) {
    return Reply::Json(Json::Object({{"status", 200}, {"payload", answer.Dump()}}));
}

Reply Refuse(std::string_view error) {
    return Reply::Json(Json::Object({{"status", 400}, {"error", error}}));
}

// The text goes into the markup as it is, so it must not contain characters that mean something in
// HTML.
Reply Page(std::string_view text, int status) {
    return {.status = status,
            .contentType = "text/html",
            .body = fmt::format("<!DOCTYPE html><title>Games club</title><h1>{}</h1>", text)};
}

std::string SixDigits() {
    std::uint64_t number = 0;
    std::memcpy(&number, engine::crypto::RandomBytes(sizeof number).data(), sizeof number);
    // The remainder lies between 0 and 999999 and is padded with zeros: 5000042 leaves 42 and
    // gives "000042". The code has to stay a string, or the zeros would be lost.
    return fmt::format("{:06}", number % 1'000'000);
}

bool IsLongEnough(const std::string& password) {
    // Counts bytes and not characters, so a letter that takes two bytes in UTF-8 counts twice.
    return password.size() >= 8;
}

} // namespace

Reply UserPool::Act(const Request& request) {
    constexpr std::pair<std::string_view, Reply (UserPool::*)(const Json&)> ACTIONS[] = {
        {"InitiateAuth", &UserPool::InitiateAuth},
        {"ResendConfirmationCode", &UserPool::ResendConfirmationCode},
        {"ForgotPassword", &UserPool::ForgotPassword},
        {"ConfirmForgotPassword", &UserPool::ConfirmForgotPassword},
        {"ChangePassword", &UserPool::ChangePassword}};
    const std::string service = request.Param("service");
    // A payload that cannot be parsed does not end the request; the action runs with a default
    // Json in its place.
    const Json payload = Json::Parse(request.Param("payload")).value_or(Json());
    for (const auto& [name, action] : ACTIONS) {
        if (name == service) {
            return (this->*action)(payload);
        }
    }
    // SignUp stands outside the table because it also needs the request, where the two consents
    // are sent beside the payload.
    return service == "SignUp" ? SignUp(payload, request) : Refuse("InvalidParameterException");
}

Reply UserPool::Confirm(const Request& request) {
    StoredAccount* account = _store.Find(request.Param("user"), false);
    if (!account || account->Hash(request.Param("code")) != account->confirmationHash) {
        return Page("This link is not valid any more.", 400);
    }
    // The hash stays in place, so opening the same link again shows the same page. A newer mail
    // replaces the hash, and older links then fail.
    account->isConfirmed = true;
    _store.Save();
    return Page("Your address is confirmed. You can go back to the game.", 200);
}

Reply UserPool::SignUp(const Json& payload, const Request& request) {
    const std::string email = payload["Username"].AsString();
    const std::string password = payload["Password"].AsString();
    if (!SubscriptionUtils::IsEmailValid(email) || !IsLongEnough(password)) {
        return Refuse("InvalidParameterException");
    }
    if (UserOf(payload)) {
        return Refuse("UsernameExistsException");
    }
    StoredAccount& account = _store.Add(email, false);
    // Add has already set the salt, which Hash needs. MailConfirmation saves the account further
    // down, so there is no Save here.
    account.passwordHash = account.Hash(password);
    account.promotions = request.Param("promotions") == "1";
    account.newsletter = request.Param("newsletter") == "1";
    MailConfirmation(account);
    return Accept(Json::Object({{"UserConfirmed", false}, {"UserSub", account.pseudoId}}));
}

Reply UserPool::InitiateAuth(const Json& payload) {
    const Json& parameters = payload["AuthParameters"];
    const StoredAccount* account = _store.Find(parameters["USERNAME"].AsString(), false);
    // An unknown address and a wrong password give the same answer. Only someone who knows the
    // password learns that the account is still unconfirmed.
    if (!account || account->Hash(parameters["PASSWORD"].AsString()) != account->passwordHash) {
        return Refuse("NotAuthorizedException");
    }
    if (!account->isConfirmed) {
        return Refuse("UserNotConfirmedException");
    }
    return Accept(Json::Object({{"AuthenticationResult", Json::Object({{"AccessToken", _store.IssueToken(*account)},
                                                                       {"TokenType", "Bearer"}})}}));
}

Reply UserPool::ResendConfirmationCode(const Json& payload) {
    StoredAccount* account = UserOf(payload);
    if (!account || account->isConfirmed) {
        return Refuse("InvalidParameterException");
    }
    MailConfirmation(*account);
    return Accept();
}

Reply UserPool::ForgotPassword(const Json& payload) {
    StoredAccount* account = UserOf(payload);
    if (!account) {
        return Refuse("UserNotFoundException");
    }
    const std::string code = SixDigits();
    account->resetHash = account->Hash(code);
    account->wrongResetCodes = 0;
    _store.Save();
    AppendToJournal(AccountStore::OUTBOX,
                    Json::Object({{"to", account->email}, {"subject", "Reset your password"}, {"code", code}}));
    return Accept();
}

Reply UserPool::ConfirmForgotPassword(const Json& payload) {
    StoredAccount* account = UserOf(payload);
    const std::string password = payload["Password"].AsString();
    if (!account || !IsLongEnough(password)) {
        return Refuse("InvalidParameterException");
    }
    if (account->wrongResetCodes >= MOST_WRONG_CODES) {
        return Refuse("TooManyFailedAttemptsException");
    }
    const bool isRight = account->Hash(payload["ConfirmationCode"].AsString()) == account->resetHash;
    if (isRight) {
        account->passwordHash = account->Hash(password);
        // A hash is never empty, so clearing this one means that no code matches until the next is
        // mailed.
        account->resetHash.clear();
    } else {
        ++account->wrongResetCodes;
    }
    _store.Save();
    return isRight ? Accept() : Refuse("CodeMismatchException");
}

Reply UserPool::ChangePassword(const Json& payload) {
    StoredAccount* account = _store.Redeem(payload["AccessToken"].AsString(), false);
    const std::string password = payload["ProposedPassword"].AsString();
    // The token alone is not enough, as the old password is asked for too. Redeem is told to
    // accept password accounts only.
    if (!account || account->Hash(payload["PreviousPassword"].AsString()) != account->passwordHash) {
        return Refuse("NotAuthorizedException");
    }
    if (!IsLongEnough(password)) {
        return Refuse("InvalidParameterException");
    }
    account->passwordHash = account->Hash(password);
    _store.Save();
    return Accept();
}

void UserPool::MailConfirmation(StoredAccount& account) {
    const std::string code = engine::crypto::ToHex(engine::crypto::RandomBytes(LINK_CODE_BYTES));
    account.confirmationHash = account.Hash(code);
    // Saved before the mail is written, so that a link in the outbox already has its hash on file.
    _store.Save();
    const std::string link =
        _server.Url(CONFIRMATION_PAGE) + '?' + engine::EncodeQuery({{"user", account.email}, {"code", code}});
    AppendToJournal(AccountStore::OUTBOX,
                    Json::Object({{"to", account.email}, {"subject", "Confirm your address"}, {"link", link}}));
}

} // namespace standins
