/*
 * Checks what the menu does with an advertising document served from this machine, and that with
 * advertising off it asks for none. Opening the menu sends the request, so a test sets the
 * server's answer first, reopens the menu and waits for the download. What was accepted then shows
 * in the static fields of ChooseGameView and in the pages that the two notifications open.
 */
#include <fstream>
#include <sstream>

#include "app/Natives.h"
#include "engine/scene/Director.h"
#include "menus/ChooseGameLayer.h"
#include "menus/MenuTest.h"
#include "support/LoopbackServer.h"

namespace pelmora {
namespace {

using namespace testing;

constexpr const char* kDocument = "/ip-storage/ads/pelmora_android/adsconfig.json";
constexpr const char* kOpenP0 = "ANDROID_APPACTIVITY_OPEN_ADS_P0_NOTIFICATION";
constexpr const char* kOpenP1 = "ANDROID_APPACTIVITY_OPEN_ADS_P1_NOTIFICATION";

using NoAdvertising = MenuTest;

TEST_F(NoAdvertising, MakesNoRequestAndOpensNoPage) {
    EXPECT_THAT(game.log, Each(Not(HasSubstr("onConfigLoaded"))));
    EXPECT_TRUE(http().isIdle());
    postNotification(kOpenP0);
    EXPECT_THAT(game.events, Each(Not(StartsWith("web"))));
}

class Promotion : public MenuTest {
protected:
    // The base has opened the menu once before this body sets the address, so a document reaches a
    // test through a later reopen().
    Promotion() : MenuTest({.ads = true}) { buildSettings().adServer = server.address(); }

    void download(const std::string& document, int status = 200) {
        server.answer(kDocument, document, status);
        reopen();
        ASSERT_TRUE(awaitDownloads());
    }

    LoopbackServer server;
};

TEST_F(Promotion, OpensThePagesThatTheFirstAdNames) {
    download(R"({"ads": [{"p0_URL": "https://a.example/0", "p1_URL": "http://a.example/1", "p0_FRE": "9", "p1_FRE": 9},
                         {"p0_URL": "https://b.example/"}]})");
    // A text is taken and a number is not: "9" comes through, while the bare 9 for p1_FRE leaves
    // "2".
    EXPECT_EQ(ChooseGameView::s_p0_FRE, "9");
    EXPECT_EQ(ChooseGameView::s_p1_FRE, "2");

    postNotification(kOpenP0);
    EXPECT_EQ(game.count("web https://a.example/0"), 1);
    game.down(1, spot("btn_X.png")->at);
    // Looked at between press and lift, so the page has to close on the press.
    EXPECT_FALSE(spot("WebView"));
    game.up(1);
    postNotification(kOpenP1);
    EXPECT_EQ(game.count("web http://a.example/1"), 1);
    EXPECT_TRUE(spot("WebView"));
}

TEST_F(Promotion, ABadAnswerChangesNothingAndIsLoggedTamely) {
    const std::string sound = R"({"ads": [{"p0_URL": "https://a.example/"}]})";
    // Well-formed, so its status alone condemns it; further down the same text fails for a stray
    // brace and for 64 KiB of trailing blanks.
    download(sound, 500);
    for (const std::string& document : std::vector<std::string>{
             "", "[]", "{}", R"({"ads": {}})", R"({"ads": []})", R"({"ads": [7]})", R"({"ads": [{"p0_URL": null}]})",
             R"({"ads": [{"p0_URL": "file:///etc/passwd"}]})", R"({"ads": [{"p0_URL": "https://a.example/\u0000x"}]})",
             R"({"ads": [{"p0_URL": "https://a.example/\u00e9"}]})", sound + "}",
             sound + std::string(size_t{64} * 1024, ' '), std::string(size_t{64} * 1024, '['), "\x1b[2J\nforged"}) {
        download(document);
        ASSERT_EQ(ChooseGameView::s_p0_URL, buildSettings().promotionUrl) << document.substr(0, 80);
    }
    // The raw string expects the escape and the line break spelt out as \x1b and \x0a, which keeps
    // the answer on one log line. It is the last document of the loop.
    EXPECT_THAT(game.log, Contains(EndsWith(R"(dataString = \x1b[2J\x0aforged)")));
    EXPECT_THAT(game.log, Each(SizeIs(Lt(400U))));
}

TEST_F(Promotion, ASilentServerKeepsNeitherThePlayersNorTheMenu) {
    reopen();
    // This reference outlives the scene. Once it is the sole one left, the request still under way
    // cannot be holding the view.
    const engine::Ref<Node> view = director().runningScene()->children().front()->children().front();
    ASSERT_TRUE(chooseFromMenu(game, SceneType::HighStack));
    EXPECT_FALSE(http().isIdle());
    EXPECT_FALSE(view->isShared());
}

TEST_F(Promotion, TheBootImageHoldsTheGameUntilItIsAnsweredAndComesOnce) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Image(400, 300).savePng(folder.path() / "ad.png"));
    server.answer("/ad.png", (std::ostringstream() << std::ifstream(folder.path() / "ad.png").rdbuf()).str());
    game.host.answers["getParameterWithKey"] = server.address() + "/ad.png";
    // The cast to a reference throws if the topmost child is some other layer.
    dynamic_cast<PromotionAdsLayer&>(*director().runningScene()->children().front()->children().back()).downloadImage();
    ASSERT_TRUE(awaitDownloads());

    game.wait(0.4);
    EXPECT_TRUE(director().isPaused());
    game.tap(spot("btn_check.png")->at);
    game.wait(1);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(game.count("host openUrlWithKey"), 1);
    EXPECT_FALSE(spot("btn_check.png"));
}

}  // namespace
}  // namespace pelmora
