#pragma once

#include <map>

#include "engine/storage/record.hpp"

namespace standins {

struct StoredAccount {
    std::string pseudoId;
    /// In lower case.
    std::string email;
    bool isGoogle = false;
    bool isConfirmed = false;
    std::string salt;
    std::string passwordHash;
    /// Of the codes that were mailed last.
    std::string confirmationHash;
    std::string resetHash;
    int wrongResetCodes = 0;
    bool emailAdded = false;
    bool promotions = false;
    bool newsletter = false;
    /// Those that have signed in; only they may act for the account without a token.
    std::vector<std::string> devices;

    ENGINE_RECORD(pseudoId, email, isGoogle, isConfirmed, salt, passwordHash, confirmationHash, resetHash,
                  wrongResetCodes, emailAdded, promotions, newsletter, devices)

    /// Salted, and slow on purpose.
    std::string Hash(std::string_view secret) const;
};

/// The accounts of the stand-in server, which outlast the run, and their tokens, which do not. Only the server's
/// handlers use it, so one thread at a time.
class AccountStore {
public:
    /// Each line of this file, in the stand-ins' folder, is a mail.
    static constexpr std::string_view OUTBOX = "outbox.jsonl";

    StoredAccount* Find(std::string_view email, bool isGoogle);
    StoredAccount* FindById(std::string_view pseudoId);
    StoredAccount& Add(std::string_view email, bool isGoogle);
    void Remove(const StoredAccount& account);
    /// After every change.
    void Save();

    std::string IssueToken(const StoredAccount& account);
    /// None for a token that is unknown, too old, or of the other kind of account.
    StoredAccount* Redeem(const std::string& token, bool isGoogle);

private:
    struct Grant {
        std::string pseudoId;
        std::chrono::steady_clock::time_point end;
    };

    std::vector<StoredAccount>& Accounts();

    std::optional<std::vector<StoredAccount>> _accounts;
    std::map<std::string, Grant> _grants;
};

} // namespace standins
