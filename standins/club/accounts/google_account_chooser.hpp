#pragma once

#include "maker/club/accounts/google/google_sign_in_sdk.hpp"

namespace standins {

class AccountService;

/// Stands in for the sign-in SDK: a sheet over the app that offers two made-up accounts.
class GoogleAccountChooser final : public quillora::subscription::IGoogleSignInSdk {
public:
    quillora::subscription::GoogleSignInConfiguration configuration;
    int signOuts = 0;

    explicit GoogleAccountChooser(AccountService& service) : _service(service) {}

    void Configure(const quillora::subscription::GoogleSignInConfiguration& given) override { configuration = given; }
    void SignIn(std::function<void(quillora::subscription::GoogleSignInResult)> onDone) override;
    void SignOut() override { ++signOuts; }

private:
    AccountService& _service;
};

} // namespace standins
