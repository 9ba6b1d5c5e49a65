/*
 * Checks the club's handling of text: translations that a downloaded document lays over the
 * built-in ones, password and email rules, replies of the user pool service and the JSON payloads
 * built for requests. Input is written out in the tests, apart from the built-in defaults, which
 * come from the shipped content. The translation test needs its order: AutoInit first, then the
 * parsed document is bound, and only then are texts looked up.
 */
#include <gtest/gtest.h>

#include "engine/storage/record.hpp"
#include "maker/club/accounts/cloud/json_builder.hpp"
#include "maker/club/accounts/user_pool/response.hpp"
#include "maker/club/config/subscription_data.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "tests/support/logs.hpp"

namespace quillora::subscription {
namespace {

using engine::Json;

TEST(ClubTexts, ADocumentReplacesOnlyTheTextsThatItHas) {
    // Announced before the document is bound, because the number given for btn_games gets logged
    // as an error.
    test::ExpectError("Failed setting value for 'btn_games'. Make sure it's a string.\nExpected a string, found 3");
    SubscriptionLocalizationManager::AutoInit();
    const std::optional<SubscriptionData> document = SubscriptionData::Parse(
        R"({"version": "1.0", "translations": {"btn_play": "a\\nb\\u00e9\\\\n\\q\\u12", "btn_games": 3,
            "btn_profile": "", "unknown": "x"}})",
        SubscriptionDataType::Downloaded);
    ASSERT_TRUE(document && document->translations);
    SubscriptionLocalizationManager::SetUIBindings(document->translations);
    // Escapes are resolved where a text is bound to an element; code that builds texts gets them as stored.
    EXPECT_EQ(Translate("btn_play"), R"(a\nb\u00e9\\n\q\u12)");
    EXPECT_EQ(Unescape(Translate("btn_play")), "a\nb\u00e9\\n\\q\\u12");
    EXPECT_EQ(Translate("btn_games"), "Games");
    // An empty text in the document is a real value and hides the default; only a missing or
    // unreadable one falls back.
    EXPECT_EQ(Translate("btn_profile"), "");
    EXPECT_EQ(Translate("faq_header"), SubscriptionLocalizationSettings::Instance()->default_translations.faq_header);
    EXPECT_EQ(Translate("unknown"), "");

    // The record stays as the document had it: what it lacks or could not read is absent, not the default.
    const auto& current = SubscriptionLocalizationManager::current_translations;
    ASSERT_TRUE(current);
    EXPECT_EQ(current->btn_profile, "");
    EXPECT_FALSE(current->btn_games || current->faq_header);

    std::string message;
    // Eight letters are long enough, so the message names just the missing digit and capital.
    EXPECT_FALSE(SubscriptionUtils::IsPasswordValid("abcdefgh", message));
    EXPECT_EQ(message, "Include a digit.\nInclude a capital letter.\n");
    // Seven characters in eleven bytes: the length must be counted in characters, or this would
    // pass. "Passw0rd" has eight and does.
    EXPECT_FALSE(SubscriptionUtils::IsPasswordValid("Pa1\u00e9\u00e9\u00e9\u00e9", message));
    EXPECT_TRUE(SubscriptionUtils::IsPasswordValid("Passw0rd", message));
}

TEST(ClubTexts, TheBuiltInTextsGiveEveryKeyInTheRecordsOrder) {
    const Json defaults = engine::LoadContentJson("config/SubscriptionLocalizationSettings/defaults.json");
    std::vector<std::string_view> names;
    // The names are views into the loaded document, which therefore has to live until the
    // comparison. Comparing whole lists catches a missing key, an extra one and a changed order
    // alike.
    for (const auto& [name, value] : defaults["default_translations"].Members()) {
        EXPECT_TRUE(value.IsString()) << name;
        names.push_back(name);
    }
    std::vector<std::string_view> keys;
    for (const Translations::Member& member : Translations::MEMBERS) {
        keys.push_back(member.name);
    }
    EXPECT_EQ(names, keys);
}

TEST(ClubTexts, EmailAddressesAreCheckedWithoutRecursion) {
    for (const char* good : {"a@b.co", "first.last+tag@mail-1.example.org", "\"odd @ name\"@b.co", "a@[10.0.0.255]",
                             "\u00e9l\u00e8ve@b.co"}) {
        EXPECT_TRUE(SubscriptionUtils::IsEmailValid(good)) << good;
    }
    // Among these are a one-letter ending, a digit in the ending, doubled dots, an address with
    // three numbers instead of four, and Unicode spaces, which are refused although accented
    // letters are accepted above.
    for (const char* bad : {"", "a@b", "a@b.c", "a@b.c0m", ".a@b.co", "a..b@b.co", "a b@b.co", "a@@b.co", "a@[1.2.3]",
                            "a\u00a0b@b.co", "a\u2003b@b.co", "a\u3000b@b.co", "a\u2028b@b.co"}) {
        EXPECT_FALSE(SubscriptionUtils::IsEmailValid(bad)) << bad;
    }
    // A matcher that recursed for each character could run out of stack on a million of them.
    EXPECT_TRUE(SubscriptionUtils::IsEmailValid(std::string(1'000'000, 'a') + "@b.co"));
}

TEST(ClubTexts, UserPoolRepliesAreReadWithEveryFieldTheServiceSends) {
    const cognito::Response<cognito::LoginResponse> signIn{.status = 200,
                                                           .payload = R"({"AuthenticationResult": {"AccessToken": "a",
        "ExpiresIn": 3600, "IdToken": "i", "RefreshToken": "r", "TokenType": "Bearer",
        "NewDeviceMetadata": {"DeviceGroupKey": "g", "DeviceKey": "k"}}, "ChallengeParameters": {}})"};
    const auto login = signIn.Data();
    ASSERT_TRUE(login && login->AuthenticationResult);
    EXPECT_EQ(login->AccessToken(), "a");
    EXPECT_EQ(login->AuthenticationResult->ExpiresIn, 3600);
    EXPECT_EQ(login->AuthenticationResult->NewDeviceMetadata->DeviceKey, "k");

    const cognito::Response<cognito::LoginResponse> challenge{
        .status = 399,
        .payload = R"({"ChallengeName": "NEW_PASSWORD_REQUIRED", "ChallengeParameters": {"USER_ID_FOR_SRP": "u"},
                       "Session": "s"})"};
    // Status 399 still counts as success. A challenge brings no AuthenticationResult, and
    // AccessToken() answers with an empty text instead of failing.
    const auto asked = challenge.Data();
    ASSERT_TRUE(challenge.Successfull() && asked);
    EXPECT_EQ(asked->AccessToken(), "");
    EXPECT_EQ(asked->ChallengeParameters.at("USER_ID_FOR_SRP"), "u");
    EXPECT_EQ(asked->Session, "s");

    const cognito::Response<cognito::SignUpResponse> signUp{.status = 400,
                                                            .payload = R"({"UserConfirmed": false, "UserSub": "x",
        "CodeDeliveryDetails": {"AttributeName": "email", "DeliveryMedium": "EMAIL", "Destination": "a***@b.co"}})"};
    // Data() reads the body whatever the status says, so a caller has to ask Successfull()
    // separately.
    const auto created = signUp.Data();
    ASSERT_TRUE(!signUp.Successfull() && created);
    EXPECT_EQ(created->CodeDeliveryDetails->DeliveryMedium, "EMAIL");
    EXPECT_EQ(created->UserSub, "x");
}

TEST(ClubTexts, APayloadKeepsItsKeysInOrderAndEscapesWhatItQuotes) {
    // Adding "b" again replaces its value but keeps its first place, so true stands before "a" and
    // the quoted text is gone. An empty Json is written as null.
    const std::string payload = JSONBuilder()
                                    .AddKeyValue("b", "say \"hi\"\\\n")
                                    .AddKeyValue("a", 1)
                                    .AddKeyValue("b", true)
                                    .AddKeyObject("AuthParameters", {{"USERNAME", "x@y.z"}, {"PASSWORD", Json()}})
                                    .AddKeyList("list", {"t\tab", 2.5})
                                    .Build();
    EXPECT_EQ(payload, R"({"b": true, "a": 1, "AuthParameters": {"USERNAME": "x@y.z", "PASSWORD": null}, )"
                       R"("list": ["t\tab", 2.5]})");
    // Checks escaping in a value that does reach the payload: quote, backslash and line break each
    // appear as a backslash sequence.
    EXPECT_EQ(JSONBuilder().AddKeyValue("Username", "a\"b\\c\n").Build(), R"({"Username": "a\"b\\c\n"})");
}

} // namespace

} // namespace quillora::subscription
