#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/files.hpp"
#include "engine/ui/graphics/image.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_config.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/cloud/database_connector.hpp"
#include "maker/club/accounts/cloud/request.hpp"
#include "maker/club/accounts/user_pool/aws_cognito_wrapper.hpp"
#include "maker/club/accounts/user_pool/cognito_manager.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/screens/loading_popup.hpp"
#include "tests/play/setup.hpp"
#include "tests/support/maker_app.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/scene_query.hpp"

namespace quillora::subscription {
namespace {

using drive::FindNode;
using engine::Json;
using standins::Fault;
using test::Server;

// Sign-up and sign-in both post here and differ in the "service" field, so LastForm gives the
// latest of either.
constexpr const char* USER_POOL = "/awsAuthentication";

// Gives an empty text when nothing was received, so that a missing request fails the comparison
// instead of reading the back of an empty list.
std::string LastForm(std::string_view path) {
    const auto requests = Server().Received(path);
    return requests.empty() ? "" : requests.back().body;
}

// The outbox holds one JSON object per line. Without the trim, a newline at the end would make the
// last piece empty and the parsing fail. At least one mail must have been sent.
Json LastMail() {
    const std::string outbox = engine::Files::Read(engine::paths::Data("stand_ins/outbox.jsonl")).value();
    return Json::Parse(engine::Split(engine::Trim(outbox), "\n").back()).value();
}

// Looks for the translation of the key, so that the tests do not depend on the wording. Other text
// around it is allowed.
bool Shows(std::string_view node, std::string_view key) {
    return engine::Contains(drive::TextOf(node), Translate(key));
}

// Searches the log and each regular file below the data folder. A file that cannot be read counts
// as empty. It proves something only after the account has been saved, so call it late.
void ExpectKeptSecret(std::string_view secret) {
    EXPECT_FALSE(test::WasLogged(secret));
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::paths::Data())) {
        EXPECT_FALSE(file.is_regular_file() && engine::Contains(engine::Files::Read(file.path()).value_or(""), secret))
            << file.path();
    }
}

/// A grown-up on the title screen.
class Parent : public drive::Driver {
public:
    Parent() {
        Until("ProfileButton");
        Wait(1);
    }

    /// Taps each in turn, and lets what it starts settle.
    void Press(std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            Tap(target);
            Wait(0.6F);
        }
    }

    /// Fills the form from this field on; Enter leads to the next.
    void Fill(const char* field, std::string_view text) {
        Tap(field);
        for (const std::string& line : engine::Split(text, "\n")) {
            Type(std::string(20, '\b') + line + '\n');
        }
        Wait(0.6F);
    }

    // The tests that enter 2, 0, 2, 0 instead find that the gate stays shut.
    void PassGate() { Press({"Key1", "Key9", "Key8", "Key0"}); }

    void OpenProfile() {
        Press({"ProfileButton"});
        PassGate();
    }

    void ScrollToFooter() {
        for (int swipe = 0; swipe < 3; ++swipe) {
            Drag("800,200", "800,1000", 0.3F);
            Wait(1);
        }
    }

    // Opens the link in the latest mail, so it must come before anything else is mailed. The steps
    // give the request time to be answered.
    void ConfirmAddress() {
        engine::Http::Send({.url = LastMail()["link"].AsString()});
        Step(3);
    }

    // Goes to the user pool directly, without the form. The address is still unconfirmed
    // afterwards, and signing in has to wait for ConfirmAddress.
    void Register() {
        cognito::CognitoManager::SignUp("a@b.co", "Passw0rd", false, true,
                                        [](const cognito::Response<cognito::SignUpResponse>&) {});
        Step(3);
    }

    // The address is confirmed first because the pool turns away a sign-in before that. The last
    // wait lets the screen settle after the account has changed.
    void RegisterAndSignIn() {
        Register();
        ConfirmAddress();
        AWSCognitoWrapper::Login("a@b.co", "Passw0rd");
        ASSERT_TRUE(WaitUntil([] { return Account().signed_in(); }));
        Wait(1);
    }
};

TEST(ClubAccounts, SignUpWaitsForTheTermsAndForTheConfirmation) {
    Parent parent;
    parent.OpenProfile();
    parent.Press({"ManageAccountButton", "ToCreateAccount", "Newsletter"});
    parent.Fill("Email", "a@b.co\nPassw0rd\nPassw0rd");
    // Fill has already submitted the form. With the terms not accepted, the box turns red and no
    // request leaves the device.
    EXPECT_EQ(FindNode("Terms/Box")->Get<engine::ui::Image>()->GetColor(), engine::colors::RED);
    EXPECT_TRUE(Server().Received(USER_POOL).empty());

    parent.Press({"Terms/Box", "CreateAccount"});
    // The newsletter was tapped and the promotions were not, hence 1 and 0.
    EXPECT_EQ(LastForm(USER_POOL),
              engine::EncodeQuery({{"service", "SignUp"},
                                   {"payload", R"({"Password": "Passw0rd", "Username": "a@b.co"})"},
                                   {"promotions", "0"},
                                   {"newsletter", "1"}}));
    // The address is taken from the first sign-up on, even while it is unconfirmed.
    parent.Press({"Close", "CreateAccount"});
    EXPECT_TRUE(Shows("Error", "email_already_exists"));

    parent.Press({"ToSignIn"});
    parent.Fill("Email", "a@b.co\nPassw0rd");
    // Each Continue tries to sign in again and is turned away. The popup has to stay a single one,
    // not pile up with each try.
    parent.Press({"Continue", "Continue", "Continue", "ResendCode"});
    EXPECT_EQ(drive::FindNodes("FailedRegistrationPopup").size(), 1U);

    parent.ConfirmAddress();
    // The same popup now signs in with what was typed before, and both it and the form behind it
    // go away.
    parent.Press({"Continue"});
    EXPECT_FALSE(FindNode("FailedRegistrationPopup") || FindNode("SignInQuillclubView") || LoadingPopup::IsOpened());
    EXPECT_EQ(drive::TextOf("DisplayName/Name"), "a@b.co");
    // The consent given at sign-up has come back with the account.
    EXPECT_TRUE(Account().newsletter_consent());
}

TEST(ClubAccounts, SigningInSavesTheAccountButNoSecret) {
    Parent parent;
    parent.Register();
    parent.ConfirmAddress();
    // A wrong entry at the gate must not open the profile.
    parent.Press({"ProfileButton", "Key2", "Key0", "Key2", "Key0"});
    ASSERT_FALSE(FindNode("ProfileTab"));
    parent.OpenProfile();
    parent.Press({"ManageAccountButton"});
    parent.Fill("Email", "a@b.co\nWr0ngword");
    EXPECT_TRUE(Shows("Error", "incorrect_email_or_password"));
    // Only the password is typed again, as the form keeps the address after a failed try.
    parent.Fill("Password", "Passw0rd");
    parent.Wait(2);

    EXPECT_EQ(
        LastForm(USER_POOL),
        engine::EncodeQuery(
            {{"service", "InitiateAuth"},
             {"payload",
              R"({"AuthFlow": "USER_PASSWORD_AUTH", "AuthParameters": {"USERNAME": "a@b.co", "PASSWORD": "Passw0rd"}})"}}));
    // The same device id goes out under two names in the form below.
    const std::string& device = Authentication::device_id;
    EXPECT_EQ(LastForm("/signInWithEmailPass"), engine::EncodeQuery({{"device_id_singular", device},
                                                                     {"token", Authentication::access_token},
                                                                     {"deviceId", device},
                                                                     {"country", "US"}}));
    EXPECT_EQ(SavedData::GetString("subscription_signed_in"), "1");
    EXPECT_EQ(SavedData::GetString("subscription_signed_in_with_email"), "1");
    EXPECT_EQ(SavedData::GetString("subscription_display_email"), "a@b.co");
    // Shows that the save has reached the disk, so that the searches for secrets below look
    // through a file that is really written.
    EXPECT_TRUE(engine::Contains(test::ReadSavedFile("saved_data.json"), "a@b.co"));
    ExpectKeptSecret("Passw0rd");
    ExpectKeptSecret(Authentication::access_token);
}

TEST(ClubAccounts, TheClubTabsInvitationIsGatedAndGoesOnceSignedIn) {
    Parent parent;
    parent.Press({"QuillClubButton"});
    parent.Until("SignInButton");
    parent.ScrollToFooter();
    // The wrong entry leads nowhere, and the invitation stays for the second try.
    parent.Press({"SignInButton", "Key2", "Key0", "Key2", "Key0"});
    EXPECT_FALSE(FindNode("SignInQuillclubView"));
    parent.Press({"SignInButton"});
    parent.PassGate();
    parent.Press({"Google", "ChooseAccount"});
    EXPECT_TRUE(Account().signed_in());
    EXPECT_FALSE(FindNode("SignInButton"));
}

TEST(ClubAccounts, APasswordCanBeChangedAndReset) {
    // Comes from the wrong code "1" further down, which is expected to be logged.
    test::ExpectError("CodeMismatchException");
    Parent parent;
    parent.RegisterAndSignIn();
    parent.OpenProfile();
    parent.Press({"ManageAccountButton", "ChangePassword"});
    // The wrong current password is refused and the form stays open, so the next line can fill it
    // again.
    parent.Fill("CurrentPassword", "wrong\nSec0ndword\nSec0ndword");
    EXPECT_TRUE(Shows("Error", "password_change_failed"));
    parent.Fill("CurrentPassword", "Passw0rd\nSec0ndword\nSec0ndword");
    parent.Press({"Ok", "SignOut", "ManageAccountButton"});
    // The old password must no longer work after the change.
    parent.Fill("Email", "a@b.co\nPassw0rd");
    EXPECT_FALSE(Account().signed_in());

    parent.Press({"ForgotPassword"});
    parent.Fill("Email", "a@b.co");
    // A wrong code keeps the form open. The next line repeats it with the code from the mail.
    parent.Fill("Code", "1\nTh1rdword\nTh1rdword");
    parent.Fill("Code", LastMail()["code"].AsString() + "\nTh1rdword\nTh1rdword");
    // The address is still in the sign-in form, so the new password alone is enough.
    parent.Fill("Password", "Th1rdword");
    EXPECT_TRUE(Account().signed_in());
}

TEST(ClubAccounts, DeletionWantsTheGateAndThePassword) {
    Parent parent;
    parent.RegisterAndSignIn();
    parent.OpenProfile();
    parent.Press({"ManageAccountButton", "DeleteAccount", "ConfirmDeletion"});
    parent.PassGate();
    parent.Fill("Password", "wrong");
    EXPECT_TRUE(Shows("Error", "could_not_authenticate"));
    // The password is checked before the deletion is requested, so a wrong one never reaches this
    // path.
    EXPECT_TRUE(Server().Received("/deleteEmailPassUser").empty());

    parent.Fill("Password", "Passw0rd");
    EXPECT_FALSE(Account().signed_in() || FindNode("ManageAccountView"));
    // The success message appears after the view has closed and goes by itself. This wait ends
    // while it is up, and the next one after it has gone.
    parent.Wait(2.5F);
    EXPECT_TRUE(Shows("WarningHeaderPopup", "delete_account_success"));
    parent.Wait(1);
    EXPECT_FALSE(FindNode("WarningHeaderPopup"));
    parent.Press({"ManageAccountButton"});
    // Signing in with the old details fails, which shows that the account is gone on the server
    // too.
    parent.Fill("Email", "a@b.co\nPassw0rd");
    EXPECT_FALSE(Account().signed_in());
}

TEST(ClubAccounts, AGoogleAccountIsDeletedOnlyWithItsOwnToken) {
    // Logged when the account sheet is cancelled below.
    test::ExpectError("GoogleSignInWrapper::Login: Canceled");
    Parent parent;
    parent.OpenProfile();
    parent.Press({"ManageAccountButton", "Google", "CancelChoice"});
    EXPECT_TRUE(Shows("Error", "sign_in_third_party_failed"));
    parent.Press({"Google", "ChooseAccount", "ManageAccountButton", "UserId", "CopyUserId"});
    // There is no password to change for an account that signed in through Google.
    EXPECT_FALSE(FindNode("ChangePassword"));
    // The copied id is the same one that the attribution SDK was given.
    EXPECT_EQ(engine::Device::ClipboardText(), test::StandIns().attributionSdk.customUserId.value());

    parent.Press({"Close", "DeleteAccount", "ConfirmDeletion"});
    parent.PassGate();
    // Picks another account than the one signed in. Its token does not fit, so the deletion fails
    // and the account stays.
    parent.Press({"Sheet/Account#2", "ChooseAccount"});
    EXPECT_TRUE(Shows("WarningHeaderPopup", "delete_account_failed"));
    parent.Press({"DeleteAccount", "ConfirmDeletion"});
    parent.PassGate();
    // Without another pick the sheet offers the account that signed in, and now the deletion goes
    // through.
    parent.Press({"ChooseAccount"});
    EXPECT_FALSE(Account().signed_in());
}

TEST(ClubAccounts, AnAccountInTheSharedStorageIsSignedInSilently) {
    test::InEarlierRun([] { Parent().RegisterAndSignIn(); });
    // As for another of the maker's apps, which has saved nothing itself.
    std::filesystem::remove_all(engine::paths::Files());
    // With the files and the preferences gone, anything still known about the account comes from
    // the shared storage.
    std::filesystem::remove(engine::paths::Data("preferences.json"));
    test::InEarlierRun([] {
        // The address can be shown without the server, but without its answer no provider is set
        // and nobody counts as signed in.
        Server().SetFault("/silentSignIn", Fault::Fail);
        const Parent parent;
        EXPECT_EQ(Account().display_email(), "a@b.co");
        EXPECT_EQ(Authentication::authentication_provider, AuthenticationProviders::NONE);
    });
    // The same start with the server answering completes the sign-in.
    test::InEarlierRun([] {
        const Parent parent;
        EXPECT_EQ(Authentication::authentication_provider, AuthenticationProviders::LOCAL_GOOGLE_PLAY);
        EXPECT_EQ(test::StandIns().attributionSdk.customUserId, Account().pseudo_id());
    });
    // Takes the shared account away. What the run before saved for itself must not be enough to
    // stay signed in.
    std::filesystem::remove(engine::paths::Data("stand_ins/accounts.json"));
    const Parent parent;
    EXPECT_FALSE(Account().signed_in());
    EXPECT_EQ(Account().display_email(), "");
}

TEST(ClubAccounts, NoServerFaultLeavesTheLoadingPopupUp) {
    test::AllowError("cannot be read");
    Parent parent;
    parent.Register();
    parent.ConfirmAddress();
    parent.OpenProfile();
    parent.Press({"ManageAccountButton"});
    // A stalled request ends only by running out of time, hence the long limit. The popup must
    // close before the error is checked.
    const auto expectFailure = [&parent](std::string_view key) {
        EXPECT_TRUE(parent.WaitUntil([] { return !LoadingPopup::IsOpened(); }, 20));
        EXPECT_TRUE(Shows("Error", key)) << drive::TextOf("Error");
        EXPECT_FALSE(Account().signed_in());
    };
    // The first three break the user pool in different ways. The last lets the pool answer and
    // breaks the step after it.
    for (const auto& [path, fault] : {std::pair{USER_POOL, Fault::Fail},
                                      {USER_POOL, Fault::Stall},
                                      {USER_POOL, Fault::Rubbish},
                                      {"/signInWithEmailPass", Fault::Rubbish}}) {
        Server().SetFault(path, fault);
        parent.Fill("Email", "a@b.co\nPassw0rd");
        expectFailure("could_not_sign_in_warning_v2");
        // Cleared so that the next round meets only its own fault.
        Server().SetFault(path, Fault::None);
    }
    // The root path stands for the whole server.
    Server().SetFault("/", Fault::Fail);
    parent.Press({"Google", "ChooseAccount"});
    expectFailure("sign_in_third_party_failed");

    // This one fails inside the call.
    AuthenticationConfig::Current().db_connector_aws_authentication.clear();
    parent.Fill("Email", "a@b.co\nPassw0rd");
    expectFailure("could_not_sign_in_warning_v2");
}

TEST(ClubAccounts, EveryFormSaysSoWhenTheServerIsDown) {
    test::AllowError("cannot be read");
    test::AllowError("UnreadableReplyException");
    Parent parent;
    parent.RegisterAndSignIn();
    parent.OpenProfile();
    // Set only now, because signing in needs a working server.
    Server().SetFault("/", Fault::Fail);
    parent.Press({"ManageAccountButton", "ChangePassword"});
    parent.Fill("CurrentPassword", "Passw0rd\nSec0ndword\nSec0ndword");
    EXPECT_TRUE(Shows("Error", "password_change_failed"));
    parent.Press({"Close", "SignOut", "ManageAccountButton", "ForgotPassword"});
    parent.Fill("Email", "a@b.co");
    EXPECT_TRUE(engine::Contains(drive::TextOf("Error"), "Something went wrong"));

    // Lets one step through and takes the server down again. The step has to wait for its own
    // replies, as Press does, or they would meet the fault.
    const auto whileUp = [](const auto& step) {
        Server().SetFault("/", Fault::None);
        step();
        Server().SetFault("/", Fault::Fail);
    };
    // The code form opens only once a code has been sent.
    whileUp([&] { parent.Press({"SendCode"}); });
    // The reset popup only logs that it failed, and stays open for another try.
    parent.Fill("Code", "123456\nTh1rdword\nTh1rdword");
    EXPECT_FALSE(LoadingPopup::IsOpened());
    EXPECT_TRUE(drive::FindNode("ResetPasswordPopup"));
    EXPECT_FALSE(Shows("Error", "password_change_failed"));

    parent.Press({"Close", "ToCreateAccount", "Terms/Box"});
    parent.Fill("Email", "c@d.co\nPassw0rd\nPassw0rd");
    EXPECT_TRUE(Shows("Error", "create_account_failed"));
    // The account is created while the server is up, so that the Continue after it is what fails.
    whileUp([&] { parent.Press({"CreateAccount"}); });
    parent.Press({"Continue"});
    EXPECT_TRUE(Shows("WarningHeaderPopup", "could_not_sign_in_warning_v2"));
    EXPECT_EQ(drive::FindNodes("WarningHeaderPopup").size(), 1U);
}

TEST(ClubAccounts, RequestsToOneAddressGoOneAtATime) {
    Parent parent;
    parent.RegisterAndSignIn();
    std::vector<std::size_t> sentWhenAnswered;
    for (const bool promotions : {true, false}) {
        DatabaseConnector::SetEmailConsent(promotions, true, [&](bool success) {
            EXPECT_TRUE(success);
            sentWhenAnswered.push_back(Server().Received("/setContactByEmailConsent").size());
        });
    }
    parent.Wait(1);
    // Each entry is the number of requests received when a reply came. 1 and then 2 means that the
    // second waited for the first reply; sent together, they would give 2 and 2.
    EXPECT_EQ(sentWhenAnswered, (std::vector<std::size_t>{1, 2}));
    const std::string& device = Authentication::device_id;
    // The last form belongs to the second call, so promotions is 0 here.
    EXPECT_EQ(LastForm("/setContactByEmailConsent"), engine::EncodeQuery({{"promotions", "0"},
                                                                          {"newsletter", "1"},
                                                                          {"device_id_singular", device},
                                                                          {"deviceId", device},
                                                                          {"auth_provider", "3"},
                                                                          {"country", "US"},
                                                                          {"platform", "android"},
                                                                          {"publicKey", "pombles"},
                                                                          {"pseudoId", Account().pseudo_id()}}));
}

TEST(ClubAccounts, FormsGoOnlyToPrivateAddressesAndNeverOnToAnother) {
    test::AllowError("is refused");
    Parent parent;
    const std::string elsewhere = Server().Url("/elsewhere");
    Server().Route("/moved", [elsewhere](const standins::Request&) {
        // Status 307 asks the client to repeat the same POST, body included, at the new address.
        // Following it would carry the token there.
        return standins::Reply{.status = 307, .headers = {{"Location", elsewhere}}};
    });
    std::vector<bool> answers;
    for (const std::string& url : {Server().Url("/moved"), std::string("http://accounts.example.com/silentSignIn")}) {
        Request::Post(url, {{"token", "Secr3t"}}, [&](const RequestReply& reply) { answers.push_back(reply.success); });
    }
    parent.Wait(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // The first form did go out, so its failure comes from the redirect. The second is refused
    // before it is sent, as the log shows.
    EXPECT_EQ(Server().Received("/moved").size(), 1U);
    EXPECT_TRUE(Server().Received("/elsewhere").empty());
    EXPECT_TRUE(test::WasLogged("http://accounts.example.com/silentSignIn is refused"));
}

TEST(ClubProfile, SwitchesLastAndFeedbackHidesItsRow) {
    test::InEarlierRun([] {
        Parent parent;
        parent.OpenProfile();
        parent.Press({"Settings/Music"});
    });
    Parent parent;
    parent.OpenProfile();
    // One tap in the earlier run was saved, and the Music knob now rests left of the untouched
    // Sounds knob.
    EXPECT_EQ(SavedData::GetInt("QuillIndicator_Music"), 1);
    EXPECT_LT(FindNode("Music/Switch/Knob")->Position().x, FindNode("Sounds/Switch/Knob")->Position().x);

    parent.ScrollToFooter();
    EXPECT_FALSE(FindNode("ManageConsent"));
    parent.Press({"ParentTalk"});
    parent.Fill("Email", "a@b.co");
    // The Enter at the end of Fill does not send the address without the consent.
    EXPECT_TRUE(Server().Received("/addFeedbackEmail").empty());
    parent.Press({"Consent", "Send"});
    EXPECT_EQ(Server().Received("/addFeedbackEmail").at(0).Param("emailToAdd"), "a@b.co");
    EXPECT_TRUE(FindNode("FeedbackEmailConfirmedPopup") && !FindNode("ParentTalk"));
}

TEST(ClubProfile, TheFaqSkipsMalformedSectionsAndIsClosedOnReturn) {
    // "bad" has no <question_end> and is skipped, which leaves two entries, A and B. The part
    // between the asterisks must not show in the second question.
    test::WriteSettings(R"({"stand_ins": {"club_config": {"translations": {"faq_body_v4_android":
        "bad<section_end>A<question_end>a<section_end>B**subscription_price_yearly**<question_end>b<section_end>"}}}})");
    Parent parent;
    parent.OpenProfile();
    // The reference is used again after the tab was hidden, which works because hiding keeps the
    // entry.
    const auto& entry = *FindNode("FaqEntry")->Get<engine::ui::RectTransform>();
    const float closed = entry.Height();
    const float answer = FindNode("Answer")->Get<engine::ui::RectTransform>()->Height();
    parent.Tap("FaqEntry");
    parent.Wait(0.5F);
    // An open entry grows by exactly the height of its answer.
    EXPECT_NEAR(entry.Height(), closed + answer, 0.1F);

    // Hides the tab without closing the entry first, so that closing it is left to the next
    // opening.
    FindNode("ProfileTab")->SetActive(false);
    parent.OpenProfile();
    EXPECT_EQ(entry.Height(), closed);
    EXPECT_EQ(drive::FindNodes("FaqEntry").size(), 2U);
    EXPECT_EQ(drive::TextOf("Question#1") + drive::TextOf("Question#2"), "AB");
}

} // namespace

} // namespace quillora::subscription
