/*
 * Checks the request queue against a fake client that echoes the address and body, or fails for
 * the address "down". Requests are queued, Poll lets the exchanges finish and runs one check, and
 * callbacks made by Noting write down the answers it returns.
 */
#include "net/HttpLite.h"

#include <gmock/gmock.h>

namespace tuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpLiteTest : public testing::Test {
protected:
    void SetUp() override {
        HttpLite::SetClient([](const std::string& url, const std::string& body) -> std::optional<std::string> {
            if (url == "down") return std::nullopt;
            return url + body;
        });
    }
    // The client is shared by the whole program, so the real one has to be put back for later
    // tests.
    void TearDown() override { HttpLite::SetClient(HttpProc::Fetch); }

    std::vector<std::string> Poll() {
        HttpLite::WaitForExchanges();
        Clock::BeginFrame(0.03f);
        HttpLite::httpCheck();
        // Hands over the notes and empties them, so each Poll shows only its own answers.
        return std::exchange(m_replies, {});
    }

    HttpDoneCallback Noting(const std::string& who) {
        return [this, who](const std::string& data, HttpState state) {
            m_replies.push_back(who + (state == HttpState::E_HTTP_STATE_ERROR ? " failed" : " " + data));
        };
    }

    std::vector<std::string> m_replies;
};

TEST_F(HttpLiteTest, AnswersInOrderAndDropsDuplicatesWhateverTheirBody) {
    const HttpDoneCallback first = Noting("first");
    HttpLite::HttpRequest("a", first, "1");
    // Same address and same callback as the request before, so it is dropped although the body
    // differs. "second" below is another callback and gets its own answer.
    HttpLite::HttpRequest("a", first, "2");
    HttpLite::HttpRequest("down", first);
    HttpLite::HttpRequest("a", Noting("second"), "3");
    EXPECT_THAT(Poll(), ElementsAre("first a1", "first failed", "second a3"));
    EXPECT_THAT(Poll(), IsEmpty());
}

TEST_F(HttpLiteTest, CancelledRequestsAreNeverAnswered) {
    const HttpDoneCallback callback = Noting("x");
    HttpLite::HttpRequest("a", callback);
    HttpLite::HttpRequest("b", callback);
    HttpLite::CancelHttpRequest("a", callback);
    HttpLite::HttpRequest("a", callback);  // the cancelled one still counts until it is swept
    EXPECT_THAT(Poll(), ElementsAre("x b"));

    HttpLite::HttpRequest("old", callback);
    HttpLite::httpCheck();
    HttpLite::HttpRequest("new", callback);
    // Drops "old", which has been through a check, but keeps "new", which was queued after it.
    HttpLite::ClearHttpRequest();
    EXPECT_THAT(Poll(), ElementsAre("x new"));
}

TEST_F(HttpLiteTest, ACallbackMaySendAndThrowAndRunsOnlyOnce) {
    HttpLite::HttpRequest("a", [this](const std::string&, HttpState) {
        HttpLite::HttpRequest("later", Noting("x"));
        throw std::runtime_error("broken");
    });
    HttpLite::HttpRequest("b", Noting("y"));
    // The request sent from inside the callback waits for the next check, and the exception,
    // logged as one fault, does not keep "b" from its answer.
    EXPECT_THAT(Poll(), ElementsAre("y b"));
    EXPECT_THAT(Poll(), ElementsAre("x later"));
    EXPECT_THAT(Log::TakeFaults(), testing::SizeIs(1));
}

}  // namespace
}  // namespace tuvo
