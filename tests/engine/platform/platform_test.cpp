/*
 * Checks two links to the operating system: how a locale's text maps to a language, and how one
 * copy of the program passes a link to another through a socket file. The channel receives while
 * it lives, delivers through the application's event as frames are stepped, and removes its file
 * at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/core/paths.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/link_channel.hpp"
#include "engine/storage/files.hpp"
#include "tests/support/frames.hpp"

namespace engine {
namespace {

TEST(SystemLanguage, ComesFromTheLocaleAsAPhoneReportsIt) {
    using enum SystemLanguage;
    // Case, encoding and the separator do not matter. Both written forms of Norwegian give one
    // language, and iw is the old code for Hebrew. Chinese is split by script or region: Hant, TW
    // and HK are traditional, while CN and a bare zh are simplified. C, POSIX and an empty text
    // name no language.
    for (const auto& [locale, language] : {std::pair("pt_BR.UTF-8", Portuguese),
                                           {"de_DE", German},
                                           {"nb_NO.UTF-8", Norwegian},
                                           {"nn", Norwegian},
                                           {"zh_CN.UTF-8", ChineseSimplified},
                                           {"zh", ChineseSimplified},
                                           {"zh_TW.UTF-8", ChineseTraditional},
                                           {"zh-Hant-SG", ChineseTraditional},
                                           {"zh_HK", ChineseTraditional},
                                           {"sr_RS@latin", SerboCroatian},
                                           {"iw_IL", Hebrew},
                                           {"EN-gb", English},
                                           {"C.UTF-8", Unknown},
                                           {"POSIX", Unknown},
                                           {"", Unknown}}) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
}

TEST(LinkChannel, ASecondStartHandsItsLinkToTheRunningCopy) {
    Files::CreateFolder(paths::Data());
    const std::string path = paths::Data("links.socket");
    // Nobody has opened the path yet, so sending must report failure, which tells the caller that
    // no other copy is running.
    EXPECT_FALSE(LinkChannel::Send(path, "app://nobody/listens"));

    // A dead copy's file is no obstacle.
    Files::Write(path, "stale");
    std::vector<std::string> links;
    Application::LinkActivated().Subscribe(Owner::Process(), [&](const std::string& link) { links.push_back(link); });
    {
        // The inner block limits the channel's life, so that the checks after it see the path
        // without a listener.
        const LinkChannel channel(path);
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        // The mask keeps the permission bits alone: reading and writing for the owner, nothing for
        // others.
        EXPECT_EQ(status.st_mode & 0777, 0600U);

        // The limit is inclusive: a link of exactly MAX_LINK passes, and one character more is
        // refused.
        const std::string longest(LinkChannel::MAX_LINK, 'x');
        EXPECT_TRUE(LinkChannel::Send(path, "lumbrook://deeplink/Game?a=1&b=2"));
        EXPECT_TRUE(LinkChannel::Send(path, longest));
        EXPECT_FALSE(LinkChannel::Send(path, longest + "x"));
        // A successful send means handed over, not yet heard: the handler runs only once frames
        // are stepped.
        EXPECT_TRUE(links.empty());
        ASSERT_TRUE(test::StepUntil([&] { return links.size() == 2; }));
        EXPECT_EQ(links.front(), "lumbrook://deeplink/Game?a=1&b=2");
        EXPECT_EQ(links.back(), longest);
    }
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(LinkChannel::Send(path, "app://after/the/end"));
}

} // namespace
} // namespace engine
