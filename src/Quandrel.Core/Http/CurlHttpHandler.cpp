#include "Quandrel.Core/Http/CurlHttpHandler.h"

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Lifetime/Scope.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace Quandrel {

namespace {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, FreeWith<curl_free>> owned(text);
    return text != nullptr ? text : "";
}

/// Throws for an address that would carry keys and tokens over the network in the clear.
bool IsLoopbackElseRequireHttps(const std::string& uri) {
    const std::unique_ptr<CURLU, FreeWith<curl_url_cleanup>> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, uri.c_str(), 0) != CURLUE_OK) {
        throw HttpRequestException("The request's address is not valid.");
    }

    const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
    const std::string host = PartOf(url.get(), CURLUPART_HOST);
    const bool isLoopback = host == "localhost" || host == "127.0.0.1" || host == "[::1]";
    if (scheme != "https" && !(scheme == "http" && isLoopback)) {
        throw HttpRequestException("Only HTTPS is allowed to the host '" + host + "'.");
    }
    return isLoopback;
}

/// One request on its way.
class Transfer {
public:
    Transfer(const HttpRequest& request, CancellationToken token) : token(std::move(token)) {
        if (IsLoopbackElseRequireHttps(request.Uri)) {
            Set(CURLOPT_PROXY, "");
        }
        for (const auto& [name, value] : request.Headers) {
            AddHeader(value.empty() ? name + ';' : fmt::format("{}: {}", name, value));
        }
        AddHeader("Expect:");
        if (!request.Headers.Find("Content-Type")) {
            AddHeader("Content-Type:"); // else a form is announced
        }

        Set(CURLOPT_URL, request.Uri.c_str());
        Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_ACCEPT_ENCODING, "gzip");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.TotalMilliseconds()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.Method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.Body.data());
        }
    }

    CURL* Handle() const { return handle.get(); }
    bool IsCancelled() const { return token.IsCancellationRequested(); }
    Task<HttpResponse> Answer() const { return source.Task(); }

    void Finish(CURLcode outcome) {
        if (outcome == CURLE_OK) {
            ReadHead();
            source.SetResult(std::move(response));
        } else if (isTooLong) {
            source.SetException(ReplyTooLongException());
        } else if (outcome == CURLE_OPERATION_TIMEDOUT || outcome == CURLE_ABORTED_BY_CALLBACK) {
            source.SetCanceled();
        } else {
            source.SetException(HttpRequestException(curl_easy_strerror(outcome)));
        }
    }

private:
    /// Receives the decompressed body, so that a small zipped one cannot unpack to a huge one.
    static std::size_t Receive(const char* data, std::size_t, std::size_t size, Transfer* transfer) {
        std::string& body = transfer->response.Body;
        if (body.size() + size > HttpResponse::MaxBodyBytes) {
            transfer->isTooLong = true;
            return 0;
        }
        body.append(data, size);
        return size;
    }

    void Set(CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); }
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    void ReadHead() {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response.StatusCode = static_cast<int>(status);

        for (curl_header* field = nullptr; (field = curl_easy_nextheader(handle.get(), CURLH_HEADER, -1, field)) != nullptr;) {
            const std::string_view value = field->value;
            response.Headers.Add(field->name, std::string(value.substr(0, value.find_first_of("\r\n"))));
        }
    }

    OutstandingWork outstanding;
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> handle{curl_easy_init()};
    CancellationToken token;
    TaskCompletionSource<HttpResponse> source;
    HttpResponse response;
    bool isTooLong = false;
};

} // namespace

class CurlHttpHandler::Worker {
public:
    ~Worker() {
        thread.request_stop();
        Wake();
    }

    Task<HttpResponse> Start(const HttpRequest& request, const CancellationToken& token) {
        const std::lock_guard lock(mutex);
        const Transfer& transfer = arriving.emplace_back(request, token);
        Wake();
        return transfer.Answer();
    }

    void Wake() { curl_multi_wakeup(multi.get()); }

private:
    void Run(const std::stop_token& stop) {
        constexpr int IdleMilliseconds = 60'000;
        while (!stop.stop_requested()) {
            Admit();
            int active = 0;
            curl_multi_perform(multi.get(), &active);
            FinishEnded();
            curl_multi_poll(multi.get(), nullptr, 0, IdleMilliseconds, nullptr);
        }

        FinishWhere([](const Transfer&) { return true; }, CURLE_ABORTED_BY_CALLBACK);
    }

    void Admit() {
        const std::lock_guard lock(mutex);
        for (const Transfer& transfer : arriving) {
            curl_multi_add_handle(multi.get(), transfer.Handle());
        }
        running.splice(running.end(), arriving);
    }

    void FinishEnded() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
            FinishWhere([ended = message->easy_handle](const Transfer& transfer) { return transfer.Handle() == ended; },
                        message->data.result);
        }
        FinishWhere([](const Transfer& transfer) { return transfer.IsCancelled(); }, CURLE_ABORTED_BY_CALLBACK);
    }

    void FinishWhere(const auto& isOver, CURLcode outcome) {
        running.remove_if([&](Transfer& transfer) {
            if (!isOver(transfer)) {
                return false;
            }
            curl_multi_remove_handle(multi.get(), transfer.Handle());
            transfer.Finish(outcome);
            return true;
        });
    }

    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi{curl_multi_init()};
    std::mutex mutex;
    std::list<Transfer> arriving;
    std::list<Transfer> running; // the worker thread's own
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

CurlHttpHandler::CurlHttpHandler() = default;
CurlHttpHandler::~CurlHttpHandler() = default;

Task<HttpResponse> CurlHttpHandler::SendAsync(HttpRequest request, CancellationToken token) {
    if (!worker) {
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        worker = std::make_unique<Worker>();
    }

    const LocalScope exchange;
    const CompleteToken waking = token.Register([self = Ref(this)] { self->worker->Wake(); });
    exchange->Join([waking] { waking.Complete(); });

    co_return co_await worker->Start(request, token);
}

} // namespace Quandrel
