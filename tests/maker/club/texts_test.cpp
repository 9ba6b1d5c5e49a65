#include <gtest/gtest.h>

#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "tests/support/logs.hpp"

namespace quillora::subscription {
namespace {

using engine::Json;

TEST(ClubTexts, ADocumentReplacesOnlyTheTextsThatItHas) {
    test::ExpectError("Failed setting value for 'btn_games'");
    SubscriptionLocalizationManager::AutoInit();
    SubscriptionLocalizationManager::SetUIBindings(
        *Json::Parse(R"({"btn_play": "a\\nb\\u00e9\\\\n\\q\\u12", "btn_games": 3, "unknown": "x"})"));
    EXPECT_EQ(Translate("btn_play"), "a\nb\u00e9\\n\\q\\u12");
    EXPECT_EQ(Translate("btn_games"), "Games");
    EXPECT_EQ(Translate("unknown"), "");

    std::string message;
    EXPECT_FALSE(SubscriptionUtils::IsPasswordValid("abcdefgh", message));
    EXPECT_EQ(message, "Include a digit.\nInclude a capital letter.\n");
    EXPECT_FALSE(SubscriptionUtils::IsPasswordValid("Pa1\u00e9\u00e9\u00e9\u00e9", message));
    EXPECT_TRUE(SubscriptionUtils::IsPasswordValid("Passw0rd", message));
}

TEST(ClubTexts, EmailAddressesAreCheckedWithoutRecursion) {
    for (const char* good : {"a@b.co", "first.last+tag@mail-1.example.org", "\"odd @ name\"@b.co", "a@[10.0.0.255]"}) {
        EXPECT_TRUE(SubscriptionUtils::IsEmailValid(good)) << good;
    }
    for (const char* bad :
         {"", "a@b", "a@b.c", "a@b.c0m", ".a@b.co", "a..b@b.co", "a b@b.co", "a@@b.co", "a@[1.2.3]"}) {
        EXPECT_FALSE(SubscriptionUtils::IsEmailValid(bad)) << bad;
    }
    EXPECT_TRUE(SubscriptionUtils::IsEmailValid(std::string(1'000'000, 'a') + "@b.co"));
}

} // namespace

} // namespace quillora::subscription
