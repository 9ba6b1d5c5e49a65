/*
 * Keeps the accounts in one vector, which is read from the state file at first use and written
 * back as a whole by Save. Tokens live in a separate map in memory and name an account by its
 * pseudoId. Pointers and references that the methods hand out lead into the vector, so they hold
 * only until the next Add or Remove.
 */
#include "standins/club/accounts/account_store.hpp"

#include "engine/core/strings.hpp"
#include "engine/storage/crypto.hpp"
#include "standins/state_folder.hpp"

namespace standins {
namespace {

namespace crypto = engine::crypto;

constexpr std::string_view FILE_NAME = "accounts.json";
// Stored hashes depend on this count and on SECRET_BYTES; after a change to either, passwords
// already on file no longer match.
constexpr int HASH_ITERATIONS = 100'000;
// Serves as the length of salts, tokens and hashes alike; in hexadecimal each is 40 characters
// long.
constexpr std::size_t SECRET_BYTES = 20;
constexpr std::chrono::hours TOKEN_LIFE(1);

} // namespace

std::string StoredAccount::Hash(std::string_view secret) const {
    return crypto::ToHex(crypto::Pbkdf2Sha1(secret, salt, HASH_ITERATIONS, SECRET_BYTES));
}

// The kind is part of the key, so one address can have a password account and a Google account
// side by side.
StoredAccount* AccountStore::Find(std::string_view email, bool isGoogle) {
    const auto found = std::ranges::find_if(Accounts(), [&](const StoredAccount& account) {
        return account.isGoogle == isGoogle && engine::EqualsIgnoringCase(account.email, email);
    });
    return found == Accounts().end() ? nullptr : &*found;
}

StoredAccount* AccountStore::FindById(std::string_view pseudoId) {
    const auto found = std::ranges::find(Accounts(), pseudoId, &StoredAccount::pseudoId);
    return found == Accounts().end() ? nullptr : &*found;
}

// Does not look for duplicates, so callers try Find first. A Google account starts out confirmed,
// as no mail is sent for it.
StoredAccount& AccountStore::Add(std::string_view email, bool isGoogle) {
    return Accounts().emplace_back(StoredAccount{.pseudoId = crypto::RandomUuid(),
                                                 .email = engine::ToLower(email),
                                                 .isGoogle = isGoogle,
                                                 .isConfirmed = isGoogle,
                                                 .salt = crypto::ToHex(crypto::RandomBytes(SECRET_BYTES))});
}

void AccountStore::Remove(const StoredAccount& account) {
    // The index comes from the address, so the argument must be an element of the vector itself
    // and not a copy.
    Accounts().erase(Accounts().begin() + (&account - Accounts().data()));
}

void AccountStore::Save() {
    SaveState(FILE_NAME, engine::ToJson(Accounts()));
}

std::string AccountStore::IssueToken(const StoredAccount& account) {
    std::string token = crypto::ToHex(crypto::RandomBytes(SECRET_BYTES));
    // The grant holds the id and not a pointer, which would go stale when the vector grows or
    // shrinks.
    _grants[token] = {account.pseudoId, std::chrono::steady_clock::now() + TOKEN_LIFE};
    return token;
}

StoredAccount* AccountStore::Redeem(const std::string& token, bool isGoogle) {
    // Old grants are dropped before the lookup, so whatever is found is still in time: a token
    // issued 61 minutes ago is gone, one issued 59 minutes ago works. Redeeming does not use a
    // token up.
    std::erase_if(_grants, [](const auto& grant) { return grant.second.end < std::chrono::steady_clock::now(); });
    const auto grant = _grants.find(token);
    StoredAccount* account = grant == _grants.end() ? nullptr : FindById(grant->second.pseudoId);
    return account && account->isGoogle == isGoogle ? account : nullptr;
}

std::vector<StoredAccount>& AccountStore::Accounts() {
    if (!_accounts) {
        engine::FromJson(LoadState(FILE_NAME), _accounts.emplace());
    }
    return *_accounts;
}

} // namespace standins
