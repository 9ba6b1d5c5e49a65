#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "maker/club/accounts/cloud/user_data.hpp"

namespace quillora::subscription {

// The numbers go to the cloud functions. Every signed-in account counts as `LOCAL_GOOGLE_PLAY`, whichever way it came.
ENGINE_ENUM(AuthenticationProviders, NONE = 0, GOOGLE = 1, APPLE = 2, LOCAL_GOOGLE_PLAY = 3, LOCAL_APPLE = 4,
            AMAZON = 5, LOCAL_AMAZON = 6, ANONYMOUS = 8, EMAIL_PASS = 9);

/// Signs in and out, and turns what the sign-in wrappers report into the saved account and into events for the
/// screens. One persistent component; its state is static.
class Authentication final : public engine::Component {
public:
    using Text = const std::string&;

    static inline engine::Event<Text, const std::optional<UserData>&> UserSignedInSuccessfully;
    static inline engine::Event<Text> UserSignedInFailed;
    static inline engine::Event<Text> UserSignedOutSuccessfully;
    static inline engine::Event<Text> UserSignedOutFailed;

    static inline AuthenticationProviders authentication_provider = AuthenticationProviders::NONE;
    /// Kept in memory only.
    static inline std::string access_token;
    /// Empty until the phone's plugin has answered.
    static inline std::string device_id;
    /// The platform's sign-in wrapper has been initialised.
    static inline bool isInit = false;

    /// Initialises the platform's sign-in wrapper once the club configuration has come from the server.
    static void Init();

    /// Starts the platform's interactive sign-in.
    static void SignIn();
    /// Asks the server whether the saved account may stay, as soon as the shared storage has had its say.
    static void SignInSilently();
    /// With `called_from_init` only the SDK is signed out, and the saved account stays.
    static void SignOut(bool called_from_init = false);
    static bool IsAllDataSet();
    /// Every signed-in account counts as `LOCAL_GOOGLE_PLAY`.
    static void UpdateAuthenticationProvider();
    // The attribution SDK's own id for the user.
    static void SetSingularCustomUserId(const std::string& id);
    static void UnsetSingularCustomUserId();
    /// The server's answer whether the saved account may stay; none when it did not answer.
    static void OnSilentSignIn(const std::optional<SilentSignInData>& data);

    // What the wrappers report.
    static void SetAccessToken(Text token) { access_token = token; }
    /// `email` is empty unless it was an e-mail sign-in.
    static void SignedInSuccessfullyCallback(Text message, const std::optional<UserData>& data, Text email = {});
    static void SignedInFailedCallback(AuthenticationProviders provider, Text message);
    static void SignedOutSuccessfullyCallback(Text message);
    static void SignedOutFailedCallback(Text message) { UserSignedOutFailed.Raise(message); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    static inline engine::Ref<Authentication> instance;
};

} // namespace quillora::subscription
