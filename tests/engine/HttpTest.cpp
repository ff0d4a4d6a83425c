/*
 * Runs the HTTP client against a loopback server to check redirects, file addresses, error
 * statuses, the size limit, the timeout and closing. Most tests go through fetch, which sends a
 * request, waits for the downloads and returns the one response it expects. The closing test calls
 * the client directly, because there a callback would itself be the failure.
 */
#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "harness/TemporaryFolder.h"
#include "support/LoopbackServer.h"

namespace pelmora {
namespace {

using namespace engine;
using namespace std::chrono;
using namespace testing;

class HttpClient : public Test {
protected:
    // Runs before the server member is destroyed, so the client lets go while its server still
    // stands.
    void TearDown() override { http().close(); }

    static HttpResponse fetch(const HttpRequest& request) {
        std::vector<HttpResponse> responses;
        http().get(request, [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(awaitDownloads());
        EXPECT_EQ(responses.size(), 1U);
        // The expectations above don't stop the function; with no response, at() throws instead of
        // reading past the end.
        return responses.at(0);
    }
    std::string at(const std::string& path) const { return server.address() + path; }

    LoopbackServer server;
};

TEST_F(HttpClient, FollowsRedirectsButNotForEver) {
    server.answer("/new", "here");
    server.redirect("/old", "/new");
    EXPECT_THAT(fetch({at("/old")}), FieldsAre(true, "here"));

    server.redirect("/loop", "/loop");
    EXPECT_FALSE(fetch({at("/loop")}).succeeded);
    EXPECT_LT(server.requests().size(), 10U);
}

TEST_F(HttpClient, NeverReadsALocalFile) {
    const TemporaryFolder folder;
    folder.write("secret", "secret");
    const std::string file = "file://" + (folder.path() / "secret").string();
    server.redirect("/trap", file);
    for (const std::string& url : {file, at("/trap")}) EXPECT_THAT(fetch({url}), FieldsAre(false, "")) << url;
}

TEST_F(HttpClient, FailsOnAnErrorStatusAndDropsABodyOverTheLimit) {
    server.answer("/gone", "sorry", 404);
    EXPECT_THAT(fetch({at("/gone")}), FieldsAre(false, "sorry"));

    server.answer("/big", std::string(50'000, 'x'));
    EXPECT_THAT(fetch({.url = at("/big"), .sizeLimit = 50'000}), FieldsAre(true, SizeIs(50'000)));
    // The limit is inclusive: 50,000 bytes pass at 50,000, but at 49,999 the whole body goes, not
    // just the excess.
    EXPECT_THAT(fetch({.url = at("/big"), .sizeLimit = 49'999}), FieldsAre(false, ""));
}

TEST_F(HttpClient, GivesUpOnASilentServer) {
    EXPECT_FALSE(fetch({.url = at("/silent"), .timeout = 200ms}).succeeded);
}

TEST_F(HttpClient, ClosesAtOnceWhileAServerIsSilent) {
    http().get({at("/silent")}, [](const HttpResponse&) { ADD_FAILURE() << "called back"; });
    while (server.requests().empty()) std::this_thread::sleep_for(1ms);
    const auto start = steady_clock::now();
    http().close();
    EXPECT_LT(steady_clock::now() - start, HttpRequest().timeout / 3);
    // Would run a callback that close() had left queued, and so trip the failure above.
    http().deliver();
}

}  // namespace
}  // namespace pelmora
