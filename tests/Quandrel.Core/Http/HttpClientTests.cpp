/*
 * Sends real requests through the curl handler to a server that runs on a thread of its own within
 * the test process. The transfers go on in real time, while time-outs follow the loop's clock,
 * which stands still until a test moves it. Finish joins the two: it waits for the outstanding
 * work and then runs one frame, in which the answer reaches the main thread.
 */
#include "Quandrel.Core/Http/CurlHttpHandler.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Text/StringCompressor.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>
#include <thread>

namespace Quandrel {
namespace {

/// A client over the network, and a server on the loopback interface.
class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // The reply repeats the key header and the body, zipped, so a single answer shows that
            // both were sent and that the client unzips: key and {} come back as "key {}".
            const Bytes zipped = StringCompressor::Compress(request.get_header_value("qd-api-key") + ' ' + request.body);
            response.status = 409;
            response.set_header("Content-Encoding", "gzip");
            response.set_header("Qd-Request-Count", "7");
            response.set_content(std::string(zipped.begin(), zipped.end()), "application/octet-stream");
        });
        server.Get("/long", [](const httplib::Request& request, httplib::Response& response) {
            // A run of spaces zips to very little, so the zipped reply is short on the wire and
            // passes the limit only as it is unzipped.
            const std::string body(std::stoul(request.get_param_value("bytes")), ' ');
            if (request.has_param("zipped")) {
                const Bytes zipped = StringCompressor::Compress(body);
                response.set_header("Content-Encoding", "gzip");
                response.set_content(std::string(zipped.begin(), zipped.end()), "application/json");
            } else {
                response.set_content(body, "application/json");
            }
        });
        // Holds its request open until the test ends, so a client gets away from it only by
        // cancelling or timing out.
        server.Get("/silent", [this](const httplib::Request&, httplib::Response&) { testEnded.wait(); });

        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        // The constructor returns only when the server runs, so neither a request nor the stop in
        // the destructor can come too early.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~HttpClientTest() override {
        // The latch has to open before the server stops: a handler still waiting on it would keep
        // the serving thread from ending, and the join with it.
        testEnded.count_down();
        server.stop();
    }

    /// Game time stands still meanwhile.
    Task<HttpResponse> Finish(Task<HttpResponse> task) {
        while (OutstandingWork::Any()) {
            std::this_thread::yield();
        }
        // No time is added, so this frame delivers what has arrived without bringing the time-out
        // nearer.
        loop.Frame();
        return task;
    }

    Testing::MainLoop loop;
    std::latch testEnded{1};
    httplib::Server server;
    // Declared after the latch and the server, so it is destroyed, and thereby joined, before the
    // two objects its thread uses.
    std::jthread serving;
    std::string address;
    Ref<HttpClient> client = Make<HttpClient>(Make<CurlHttpHandler>(), QdTime::Secs(60));
};

// A 409 is an answer like any other here, not an exception, and header names are found whatever
// their case.
TEST_F(HttpClientTest, AnAnswerOfAnyStatusArrivesWithItsHeadersAndItsBodyUnzipped) {
    client->DefaultRequestHeaders().Add("qd-api-key", "key");

    const HttpResponse response = Finish(client->SendAsync(HttpRequest::PostJson(address + "/echo", "{}"))).Result();

    EXPECT_EQ(response.StatusName(), "Conflict");
    EXPECT_EQ(response.Headers.Find("qd-request-count"), "7");
    EXPECT_EQ(response.Body, "key {}");
}

TEST_F(HttpClientTest, ABodyPastTheLongestThatIsReadIsGivenUpAlsoWhenItCameZipped) {
    const auto fetch = [&](std::size_t bytes, const char* zipped = "") {
        return Finish(client->SendAsync(HttpRequest::Get(address + "/long?bytes=" + std::to_string(bytes) + zipped)));
    };

    // The limit itself is still allowed; one byte more fails, zipped or not.
    EXPECT_EQ(fetch(HttpResponse::MaxBodyBytes).Result().Body.size(), HttpResponse::MaxBodyBytes);
    for (const auto& tooLong : {fetch(HttpResponse::MaxBodyBytes + 1), fetch(HttpResponse::MaxBodyBytes + 1, "&zipped")}) {
        EXPECT_THROW(tooLong.Result(), ReplyTooLongException);
    }
    EXPECT_STREQ(ReplyTooLongException().what(), "The reply is longer than 1 MiB, more than any that is read.");
}

TEST_F(HttpClientTest, ATokenOrTheTimeOutCancelsARequest) {
    const CancellationTokenSource cancellation;
    const auto cancelled = client->SendAsync(HttpRequest::Get(address + "/silent"), cancellation.Token());
    const auto timedOut = client->SendAsync(HttpRequest::Get(address + "/silent"));

    cancellation.Cancel();
    // Cancelling by token shows at once, without a frame, and leaves the other request pending.
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(timedOut.IsCompleted());

    loop.Frame(QdTime::Secs(60));
    // Finish returns only when no work is outstanding, so it also shows that the transfers were
    // given up, since the server does not answer before the test ends.
    EXPECT_TRUE(Finish(timedOut).IsCanceled());
}

TEST_F(HttpClientTest, UnsafeOrUnreachableAddressesFail) {
    // In the second address the loopback number is merely a user name; the host is what follows
    // the @.
    for (const char* uri :
         {"http://example.invalid/", "http://127.0.0.1@example.invalid/", "file:///etc/passwd", "", "http://127.0.0.1:1/"}) {
        EXPECT_THROW(Finish(client->SendAsync(HttpRequest::Get(uri))).Result(), HttpRequestException) << uri;
    }

    // A line break within a value would start a header line of its own, so it is refused when the
    // header is added, before any request.
    EXPECT_THROW(client->DefaultRequestHeaders().Add("name", "a\r\nforged: b"), std::invalid_argument);
}

TEST(CurlHttpHandlerTest, ALibraryThatCannotBeOpenedOrLacksACallIsAnError) {
    const struct {
        const char* File;
        const char* Message;
    } cases[] = {{"libnot-there.so.1", "Unable to load the HTTP client library"},
                 {"libz.so.1", "The HTTP client library lacks 'curl_global_init'."}};
    for (const auto& [file, message] : cases) {
        EXPECT_THAT([&] { CurlHttpHandler::CheckLibrary(file); },
                    testing::ThrowsMessage<HttpRequestException>(testing::StartsWith(message)))
            << file;
    }
}

} // namespace
} // namespace Quandrel
