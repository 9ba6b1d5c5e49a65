/*
 * Sends requests from the engine's HTTP client to a server started for each test, and checks both
 * ends: the response that the client reports and the requests that the server received. Fetch
 * makes the asynchronous client look blocking by stepping frames until the request is done. The
 * test about quitting uses Send instead, because its request must never complete.
 */
#include "engine/net/http.hpp"

#include "engine/core/paths.hpp"
#include "engine/platform/application.hpp"
#include "engine/storage/files.hpp"
#include "standins/server/server.hpp"
#include "tests/support/frames.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace standins {
namespace {

using engine::HttpFailure;
using engine::HttpResponse;
using engine::HttpResult;

/// The engine's client and the stand-in server, over a real socket.
class Http : public testing::Test {
protected:
    void SetUp() override {
        server.Route("/echo",
                     [](const Request& request) { return Reply{.contentType = "text/x", .body = request.body}; });
        server.Route("/echo/no", [](const Request&) { return Reply{.status = 403, .body = "because"}; });
        ASSERT_TRUE(server.Start());
    }

    static HttpResponse Fetch(engine::HttpRequestDef def) {
        const engine::HttpRequest request(std::move(def));
        // Even a request that is bound to fail, such as one with a bad address, must report that
        // from a later frame and not straight from the constructor.
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(test::StepUntil([&] { return request.IsDone(); }));
        return request.Response();
    }

    Server server;
};

TEST_F(Http, CarriesEveryKindOfRequest) {
    // The length is given because the text holds a zero byte, where a plain literal would be cut.
    // It is twelve bytes: ten single ones and two for the accented letter.
    const std::string awkward("a&b=c +%\n\0é", 12);
    EXPECT_EQ(Fetch({.url = server.Url("/echo"), .json = "[1]"}).Header("content-type"), "text/x");
    // The space must survive the query, and the line break in the header's value must not start a
    // second header, so X-Evil is expected to be empty below.
    Fetch({.url = server.Url("/echo?title=Test ads"), .headers = {{"login", "a\r\nX-Evil: 1"}}});
    Fetch({.url = server.Url("/echo"), .form = engine::NamedTexts{{"note", awkward}}});
    Fetch({.url = server.Url("/echo"), .files = {{"save", "save.zip", "application/zip", awkward}}});

    const std::vector<Request> got = server.Received();
    ASSERT_EQ(got.size(), 4U);
    EXPECT_EQ(got[0].method + got[0].Header("Content-Type") + got[0].body, "POSTapplication/json[1]");
    EXPECT_EQ(got[1].method + got[1].Param("title") + got[1].Header("X-Evil"), "GETTest ads");
    EXPECT_EQ(got[2].Param("note"), awkward);
    EXPECT_EQ(got[3].files.at(0).fileName + got[3].files.at(0).bytes, "save.zip" + awkward);
}

TEST_F(Http, TellsFailuresApart) {
    const HttpResponse refused = Fetch({.url = server.Url("/echo/no")});
    EXPECT_EQ(std::tie(refused.result, refused.status, refused.body),
              std::tuple(HttpResult::ProtocolError, 403, "because"));
    EXPECT_EQ(Fetch({.url = "file:///etc/passwd"}).failure, HttpFailure::BadAddress);
    // Relies on nothing listening on port 1 of this machine.
    EXPECT_EQ(Fetch({.url = "http://127.0.0.1:1/"}).result, HttpResult::ConnectionError);
    server.SetFault("/echo", Fault::Stall);
    // The timeout must end the request before StepUntil's default limit of 10 seconds does, or
    // Fetch would give up first.
    EXPECT_EQ(Fetch({.url = server.Url("/echo"), .timeout = 3}).failure, HttpFailure::TimedOut);
    // Comes last, since requests made after it are expected to fail without reaching the server.
    engine::Http::SetReachable(false);
    EXPECT_EQ(Fetch({.url = server.Url("/echo")}).failure, HttpFailure::NoNetwork);
}

TEST_F(Http, ADownloadLeavesAFileOnlyIfItSucceeds) {
    engine::Files::CreateFolder(engine::paths::Data());
    const std::string path = engine::paths::Data("media.zip");
    const std::string bytes(3'000'000, 'z');
    EXPECT_TRUE(Fetch({.url = server.Url("/echo"), .json = bytes, .downloadTo = path}).Ok());
    // A refused download to the same path must leave the earlier file as it was.
    EXPECT_FALSE(Fetch({.url = server.Url("/echo/no"), .downloadTo = path}).Ok());
    // The path is a file by now, so nothing can be created beneath it.
    EXPECT_FALSE(Fetch({.url = server.Url("/echo"), .downloadTo = path + "/nowhere"}).Ok());
    EXPECT_TRUE(engine::Files::Read(path) == bytes);
    // Counts the folder's entries, so a partial or temporary file left by a failed download would
    // show up too.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(engine::paths::Data())), 1);
}

TEST_F(Http, AStalledServerHoldsUpNeitherFramesNorQuitting) {
    server.SetFault("/", Fault::Stall);
    const auto start = std::chrono::steady_clock::now();
    engine::Http::Send({.url = server.Url("/echo")}, [](const HttpResponse&) { FAIL(); });
    // Frames run until the request has reached the server, so that the shutdown below meets it in
    // flight.
    while (server.Received().empty()) {
        engine::Application::Step();
    }
    engine::Application::Shutdown();
    server.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(Http, ASecondServerTakesAnotherPortAndAFreedPortIsTakenAgain) {
    Server second;
    ASSERT_TRUE(second.Start(server.Port()));
    EXPECT_NE(second.Port(), server.Port());
    // A closed TCP connection can keep its port occupied for a while, so the port is used for real
    // traffic before it is taken again.
    Fetch({.url = server.Url("/echo")});
    server.Stop();
    Server third;
    ASSERT_TRUE(third.Start(server.Port()));
    EXPECT_EQ(third.Port(), server.Port());
}

} // namespace
} // namespace standins
