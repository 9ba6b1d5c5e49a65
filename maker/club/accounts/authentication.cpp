/*
 * Keeps the saved account, the current provider and the attribution user's id in step while
 * players sign in and out. The component waits for the club's configuration from the server before
 * it starts the Google wrapper. A silent sign-in waits for the account data to synchronize and
 * then asks the database connector, whose answer confirms or clears the account. The callbacks for
 * an interactive sign-in update the same state and raise events for the rest of the club.
 */
#include "maker/club/accounts/authentication.hpp"

#include "maker/base/native/quill_tools.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/cloud/database_connector.hpp"
#include "maker/club/accounts/google/google_sign_in_wrapper.hpp"
#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/tracking/attribution_user.hpp"
#include "maker/club/tracking/subscription_firebase_analytics.hpp"

namespace quillora::subscription {
namespace {

using engine::Log;
using enum AuthenticationProviders;

void SaveFlags(const AccountFlags& flags) {
    Account().anonymous_user(flags.anonymousUser);
    Account().email_added(flags.emailAdded);
    Account().promotions_consent(flags.promotionsConsent);
    Account().newsletter_consent(flags.newsletterConsent);
}

engine::Routine SignInOnceSynchronized() {
    // Signing out any earlier would wipe an account that another of the maker's apps has stored.
    while (!Account().IsSynchronized()) {
        co_await engine::NextFrame();
    }
    // An account that is marked as signed in but has no id, or the reverse, cannot be confirmed,
    // so it is cleared without asking the server.
    if (!Authentication::IsAllDataSet()) {
        Authentication::SignOut();
        co_return;
    }
    Authentication::UpdateAuthenticationProvider();
    // Passing true ends only the Google session. A full sign-out would also clear the saved
    // account that `OnSilentSignIn` is about to check.
    Authentication::SignOut(true);
    DatabaseConnector::SignInSilently(Authentication::OnSilentSignIn);
}

} // namespace

void Authentication::UpdateAuthenticationProvider() {
    authentication_provider = LOCAL_GOOGLE_PLAY;
}

void Authentication::SetSingularCustomUserId(const std::string& id) {
    if (IAttributionUser::installed) {
        IAttributionUser::installed->SetCustomUserId(id);
    }
}

void Authentication::UnsetSingularCustomUserId() {
    if (IAttributionUser::installed) {
        IAttributionUser::installed->UnsetCustomUserId();
    }
}

void Authentication::OnSilentSignIn(const std::optional<SilentSignInData>& data) {
    // Withdraws the provider set before the request; it is set again only if the account is
    // confirmed below.
    authentication_provider = NONE;
    // No answer leaves the saved account as it is, so a failed request does not cost the player
    // the account; only an explicit refusal clears it.
    if (!data) {
        return;
    }
    data->print();
    if (!data->canLogin) {
        // The account is checked again because the player may have signed out while the request
        // was under way.
        SignOut();
    } else if (Account().signed_in()) {
        SetSingularCustomUserId(Account().pseudo_id());
        UpdateAuthenticationProvider();
        SaveFlags(*data);
    }
}

void Authentication::SignIn() {
    GoogleSignInWrapper::SignIn(false);
}

void Authentication::SignInSilently() {
    engine::StartAsync(SignInOnceSynchronized());
}

void Authentication::SignOut(bool called_from_init) {
    // The attribution id, the saved account and the provider go together; at start-up all three
    // must survive until the server has answered.
    if (!called_from_init) {
        UnsetSingularCustomUserId();
        Account().Clear();
        authentication_provider = NONE;
    }
    GoogleSignInWrapper::SignOut();
}

bool Authentication::IsAllDataSet() {
    const bool signedIn = Account().signed_in();
    const bool lacksId = Account().pseudo_id().empty();
    Log::Info("Subscription Data: \nSigned in: '{}',\nPseudo ID null or empty: '{}'\n", TrueOrFalse(signedIn),
              TrueOrFalse(lacksId));
    return signedIn && !lacksId;
}

void Authentication::SignedInSuccessfullyCallback(Text message, const std::optional<UserData>& data, Text email) {
    SubscriptionFirebaseAnalytics::SignInSuccess();
    UpdateAuthenticationProvider();
    if (data) {
        data->print();
        SetSingularCustomUserId(data->pseudoId);
        Account().pseudo_id(data->pseudoId);
        SaveFlags(*data);
        Account().display_email(email);
    }
    // An empty email means that the player signed in some other way. This is set even when no user
    // data came.
    Account().signed_in_using_email(!email.empty());
    Account().signed_in(true);
    // Raised last, so that handlers already find the new account and provider in place.
    UserSignedInSuccessfully.Raise(message, data);
}

void Authentication::SignedInFailedCallback(AuthenticationProviders provider, Text message) {
    // Failures of the remaining providers, such as `LOCAL_GOOGLE_PLAY`, are ignored: they raise no
    // event and leave the current provider alone.
    if (provider != GOOGLE && provider != APPLE && provider != AMAZON && provider != EMAIL_PASS) {
        return;
    }
    SubscriptionFirebaseAnalytics::SignInFailed();
    authentication_provider = NONE;
    UserSignedInFailed.Raise(message);
    Log::Info("{}", message);
}

void Authentication::SignedOutSuccessfullyCallback(Text message) {
    // Only the attribution id is dropped here; clearing the saved account is up to `SignOut`.
    UnsetSingularCustomUserId();
    UserSignedOutSuccessfully.Raise(message);
}

void Authentication::OnCreate() {
    if (!BecomeSoleInstance(instance, *this)) {
        return;
    }
    // Subscribed before the request, so that an answer cannot arrive unheard.
    QuillTools::onReceivedDeviceAppSetId.Subscribe(this, [](Text id) {
        Log::Info("Device ID: {}", id);
        device_id = id;
    });
    if (QuillTools* tools = QuillTools::Instance()) {
        tools->RequestDeviceId();
    }
}

void Authentication::OnUpdate() {
    if (!isInit) {
        Init();
    }
}

void Authentication::Init() {
    // `isInit` stays false on this path, so `OnUpdate` tries again each frame until the
    // configuration has come from the server.
    if (!SubscriptionDataConfig::isLoadedFromServer) {
        return;
    }
    Log::Info("Init Authentication");
    isInit = true;
    GoogleSignInWrapper::Init();
}

} // namespace quillora::subscription
