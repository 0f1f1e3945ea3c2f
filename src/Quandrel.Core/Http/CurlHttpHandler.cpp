/*
 * Sends HTTP requests through libcurl, which is loaded at run time and called through a table of
 * function pointers. The calling thread builds a transfer, puts it in a queue under a mutex and
 * wakes the worker thread. The worker moves queued transfers to its own list, drives them together
 * on one multi handle and completes each one's task when it ends, fails or is cancelled. Only the
 * queue is shared under the lock; the running list belongs to the worker.
 */
#include "Quandrel.Core/Http/CurlHttpHandler.h"

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Lifetime/Scope.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <variant>

namespace Quandrel {

namespace {

/// The HTTP client library's calls, looked up when it is loaded.
struct CurlLibrary {
    // Each field takes its type from the header's declaration, so calls through the table are
    // type-checked although the program need not link against the library.
    decltype(&curl_global_init) GlobalInit;
    decltype(&curl_free) Free;
    decltype(&curl_url) Url;
    decltype(&curl_url_set) UrlSet;
    decltype(&curl_url_get) UrlGet;
    decltype(&curl_url_cleanup) UrlCleanup;
    decltype(&curl_slist_append) ListAppend;
    decltype(&curl_slist_free_all) ListFreeAll;
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_setopt) EasySetOption;
    decltype(&curl_easy_getinfo) EasyGetInfo;
    decltype(&curl_easy_nextheader) EasyNextHeader;
    decltype(&curl_easy_strerror) EasyError;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_add_handle) MultiAdd;
    decltype(&curl_multi_remove_handle) MultiRemove;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_poll) MultiPoll;
    decltype(&curl_multi_wakeup) MultiWakeup;
    decltype(&curl_multi_info_read) MultiInfoRead;
    decltype(&curl_multi_cleanup) MultiCleanup;

    /// The system's library, opened and initialised on the first call and kept for the rest of the run. Throws
    /// `HttpRequestException`, on every call, when it cannot be had.
    static const CurlLibrary& Get();
    /// Opens the library in `file`, which stays loaded.
    static CurlLibrary Open(const char* file);
};

/// The name that the library's interface has kept since its last break.
constexpr const char* SystemLibrary = "libcurl.so.4";

// `dlerror` returns null when no error is pending, and a `std::string` must not be built from
// null.
std::string LastLoaderError() {
    const char* const error = dlerror();
    return error ? error : "no reason given";
}

// `Call` is deduced from the table's field, so the untyped address is cast to exactly the type
// that callers will use.
template <typename Call>
void Find(void* library, Call& call, const char* name) {
    void* const address = dlsym(library, name);
    if (!address) {
        throw HttpRequestException("The HTTP client library lacks '" + std::string(name) + "'.");
    }
    call = reinterpret_cast<Call>(address);
}

// Returns the failure as a value instead of throwing it. A throw would leave the static in `Get`
// uninitialised, and the next call would load the library again; this way the first outcome
// stands.
std::variant<CurlLibrary, HttpRequestException> OpenAndInitialise() {
    try {
        CurlLibrary library = CurlLibrary::Open(SystemLibrary);
        if (const CURLcode outcome = library.GlobalInit(CURL_GLOBAL_DEFAULT); outcome != CURLE_OK) {
            throw HttpRequestException("Unable to start the HTTP client library (" + std::string(library.EasyError(outcome)) +
                                       ").");
        }
        return library;
    } catch (const HttpRequestException& error) {
        return error;
    }
}

const CurlLibrary& CurlLibrary::Get() {
    // Initialised once, even when several threads arrive together; later calls read the stored
    // table or throw a copy of the stored error.
    static const std::variant<CurlLibrary, HttpRequestException> opened = OpenAndInitialise();
    if (const auto* const error = std::get_if<HttpRequestException>(&opened)) {
        throw *error;
    }
    return std::get<CurlLibrary>(opened);
}

CurlLibrary CurlLibrary::Open(const char* file) {
    // `RTLD_NOW` makes unresolved functions fail here rather than in the middle of a request, and
    // `RTLD_LOCAL` keeps the library's symbols from serving libraries loaded later.
    void* const library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw HttpRequestException("Unable to load the HTTP client library (" + LastLoaderError() + ").");
    }

    CurlLibrary calls{};
    Find(library, calls.GlobalInit, "curl_global_init");
    Find(library, calls.Free, "curl_free");
    Find(library, calls.Url, "curl_url");
    Find(library, calls.UrlSet, "curl_url_set");
    Find(library, calls.UrlGet, "curl_url_get");
    Find(library, calls.UrlCleanup, "curl_url_cleanup");
    Find(library, calls.ListAppend, "curl_slist_append");
    Find(library, calls.ListFreeAll, "curl_slist_free_all");
    Find(library, calls.EasyInit, "curl_easy_init");
    Find(library, calls.EasySetOption, "curl_easy_setopt");
    Find(library, calls.EasyGetInfo, "curl_easy_getinfo");
    Find(library, calls.EasyNextHeader, "curl_easy_nextheader");
    Find(library, calls.EasyError, "curl_easy_strerror");
    Find(library, calls.EasyCleanup, "curl_easy_cleanup");
    Find(library, calls.MultiInit, "curl_multi_init");
    Find(library, calls.MultiAdd, "curl_multi_add_handle");
    Find(library, calls.MultiRemove, "curl_multi_remove_handle");
    Find(library, calls.MultiPerform, "curl_multi_perform");
    Find(library, calls.MultiPoll, "curl_multi_poll");
    Find(library, calls.MultiWakeup, "curl_multi_wakeup");
    Find(library, calls.MultiInfoRead, "curl_multi_info_read");
    Find(library, calls.MultiCleanup, "curl_multi_cleanup");
    return calls;
}

const CurlLibrary& Curl() {
    return CurlLibrary::Get();
}

// A stateless deleter that finds its function in the table when it runs. `unique_ptr` does not
// call it for null.
template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { (Curl().*Free)(handle); }
};

// A part that the address lacks leaves `text` null and comes back as an empty string. The library
// allocates the text, so its own `Free` must release it.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    Curl().UrlGet(url, part, &text, 0);
    const std::unique_ptr<char, FreeWith<&CurlLibrary::Free>> owned(text);
    return text != nullptr ? text : "";
}

/// Throws for an address that would carry keys and tokens over the network in the clear.
bool IsLoopbackElseRequireHttps(const std::string& uri) {
    const std::unique_ptr<CURLU, FreeWith<&CurlLibrary::UrlCleanup>> url(Curl().Url());
    // Without flags the parser demands a scheme, so "example.com/x" already fails here.
    if (Curl().UrlSet(url.get(), CURLUPART_URL, uri.c_str(), 0) != CURLUE_OK) {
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
            // An empty proxy also overrides one set in the environment, so requests to this
            // machine go there directly.
            Set(CURLOPT_PROXY, "");
        }
        for (const auto& [name, value] : request.Headers) {
            // "Name;" is the library's notation for a header with an empty value; "Name:" would
            // remove the header instead.
            AddHeader(value.empty() ? name + ';' : fmt::format("{}: {}", name, value));
        }
        // Removes the library's own `Expect` header, so that larger bodies do not wait for a "100
        // Continue".
        AddHeader("Expect:");
        if (!request.Headers.Find("Content-Type")) {
            AddHeader("Content-Type:"); // else a form is announced
        }

        Set(CURLOPT_URL, request.Uri.c_str());
        Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        // The library keeps this pointer without copying the list, so `headers` must live as long
        // as the handle uses it.
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_ACCEPT_ENCODING, "gzip");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.TotalMilliseconds()));
        // Keeps the library from using signals for time-outs, which would not suit a process with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // The library holds this address until the transfer ends, so a `Transfer` must not move;
        // the lists that hold it keep its node in place.
        Set(CURLOPT_WRITEDATA, this);
        if (request.Method != "GET") {
            // The size must be set before the copy, which otherwise stops at the first zero byte.
            // Copying also means that `request` need not outlive the constructor.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.Body.data());
        }
    }

    CURL* Handle() const { return handle.get(); }
    bool IsCancelled() const { return token.IsCancellationRequested(); }
    Task<HttpResponse> Answer() const { return source.Task(); }

    // Completes the task, on the worker thread. An HTTP status such as 404 still counts as
    // `CURLE_OK` and yields a response. `isTooLong` is tested before the other failures because
    // stopping in `Receive` surfaces as a plain write error.
    void Finish(CURLcode outcome) {
        if (outcome == CURLE_OK) {
            ReadHead();
            source.SetResult(std::move(response));
        } else if (isTooLong) {
            source.SetException(ReplyTooLongException());
        } else if (outcome == CURLE_OPERATION_TIMEDOUT || outcome == CURLE_ABORTED_BY_CALLBACK) {
            source.SetCanceled();
        } else {
            source.SetException(HttpRequestException(Curl().EasyError(outcome)));
        }
    }

private:
    /// Receives the decompressed body, so that a small zipped one cannot unpack to a huge one.
    static std::size_t Receive(const char* data, std::size_t, std::size_t size, Transfer* transfer) {
        std::string& body = transfer->response.Body;
        // A body of exactly `MaxBodyBytes` still fits; one byte more does not.
        if (body.size() + size > HttpResponse::MaxBodyBytes) {
            transfer->isTooLong = true;
            // Returning a count other than `size` makes the library abort the transfer.
            return 0;
        }
        body.append(data, size);
        return size;
    }

    // The call is variadic and converts nothing, so the argument must have the exact type that the
    // option expects: `1L`, not `1`.
    void Set(CURLoption option, auto value) { Curl().EasySetOption(handle.get(), option, value); }
    void AddHeader(const std::string& line) { headers.reset(Curl().ListAppend(headers.release(), line.c_str())); }

    void ReadHead() {
        long status = 0;
        Curl().EasyGetInfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response.StatusCode = static_cast<int>(status);

        // -1 selects the last response of the exchange, and `CURLH_HEADER` leaves out trailers and
        // the headers of interim 1xx answers.
        for (curl_header* field = nullptr; (field = Curl().EasyNextHeader(handle.get(), CURLH_HEADER, -1, field)) != nullptr;) {
            const std::string_view value = field->value;
            // Cuts at the first line break: "gzip\r\n" gives "gzip". Without one, `npos` keeps the
            // whole value.
            response.Headers.Add(field->name, std::string(value.substr(0, value.find_first_of("\r\n"))));
        }
    }

    OutstandingWork outstanding;
    // Declared before `handle`, so the handle that points to the list is destroyed first.
    std::unique_ptr<curl_slist, FreeWith<&CurlLibrary::ListFreeAll>> headers;
    std::unique_ptr<CURL, FreeWith<&CurlLibrary::EasyCleanup>> handle{Curl().EasyInit()};
    CancellationToken token;
    TaskCompletionSource<HttpResponse> source;
    HttpResponse response;
    bool isTooLong = false;
};

} // namespace

// Owns the thread and the multi handle. Other threads may only queue a transfer or wake the
// worker; all else on the multi handle happens in `Run`.
class CurlHttpHandler::Worker {
public:
    ~Worker() {
        // Stop is requested before the wake-up; the other way round, the loop could use up the
        // wake-up, see no stop and sleep again. The thread is joined afterwards, when the members
        // are destroyed.
        thread.request_stop();
        Wake();
    }

    Task<HttpResponse> Start(const HttpRequest& request, const CancellationToken& token) {
        // Held until the task has been fetched: once the lock is free, the worker may admit,
        // finish and destroy the transfer that the reference names. A request refused by the
        // constructor throws here and leaves the queue as it was.
        const std::lock_guard lock(mutex);
        const Transfer& transfer = arriving.emplace_back(request, token);
        Wake();
        return transfer.Answer();
    }

    // `curl_multi_wakeup` may be called from any thread. A wake-up sent while nobody polls is kept
    // and ends the next poll at once, so none is lost between two passes.
    void Wake() { Curl().MultiWakeup(multi.get()); }

private:
    // Each pass admits before it performs, so new transfers start at once, and finishes before it
    // polls, so answers do not wait out the sleep. The poll also returns for socket activity and
    // the library's own timers; 60,000 ms only bounds an idle wait.
    void Run(const std::stop_token& stop) {
        constexpr int IdleMilliseconds = 60'000;
        while (!stop.stop_requested()) {
            Admit();
            int active = 0;
            Curl().MultiPerform(multi.get(), &active);
            FinishEnded();
            Curl().MultiPoll(multi.get(), nullptr, 0, IdleMilliseconds, nullptr);
        }

        FinishWhere([](const Transfer&) { return true; }, CURLE_ABORTED_BY_CALLBACK);
    }

    void Admit() {
        const std::lock_guard lock(mutex);
        for (const Transfer& transfer : arriving) {
            Curl().MultiAdd(multi.get(), transfer.Handle());
        }
        // Splicing relinks the nodes without moving the transfers, and empties `arriving`, so no
        // handle is added twice.
        running.splice(running.end(), arriving);
    }

    void FinishEnded() {
        int remaining = 0;
        while (const CURLMsg* message = Curl().MultiInfoRead(multi.get(), &remaining)) {
            // The handle and result are copied out first, because removing a handle from the multi
            // handle invalidates `message`.
            FinishWhere([ended = message->easy_handle](const Transfer& transfer) { return transfer.Handle() == ended; },
                        message->data.result);
        }
        // Comes after the ended ones, so a transfer that completed in this pass delivers its
        // answer even if it was cancelled meanwhile.
        FinishWhere([](const Transfer& transfer) { return transfer.IsCancelled(); }, CURLE_ABORTED_BY_CALLBACK);
    }

    void FinishWhere(const auto& isOver, CURLcode outcome) {
        running.remove_if([&](Transfer& transfer) {
            if (!isOver(transfer)) {
                return false;
            }
            // An easy handle must leave the multi handle before it is cleaned up, which happens
            // when the list drops the node.
            Curl().MultiRemove(multi.get(), transfer.Handle());
            transfer.Finish(outcome);
            return true;
        });
    }

    // Declared first and so destroyed last, after the transfers whose handles it served.
    std::unique_ptr<CURLM, FreeWith<&CurlLibrary::MultiCleanup>> multi{Curl().MultiInit()};
    std::mutex mutex;
    std::list<Transfer> arriving;
    std::list<Transfer> running; // the worker thread's own
    // Declared last: it starts when the other members exist, and is joined before they go.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

// The table is discarded; the check neither initialises the library nor affects the one that
// requests use.
void CurlHttpHandler::CheckLibrary(const char* file) {
    CurlLibrary::Open(file);
}

CurlHttpHandler::CurlHttpHandler() = default;
// Defined here, where `Worker` is complete, as its `unique_ptr` requires.
CurlHttpHandler::~CurlHttpHandler() = default;

Task<HttpResponse> CurlHttpHandler::SendAsync(HttpRequest request, CancellationToken token) {
    if (!worker) {
        // A load failure throws here with `worker` still null, so each later request comes back to
        // the same stored error.
        CurlLibrary::Get();
        worker = std::make_unique<Worker>();
    }

    const LocalScope exchange;
    // Without this a cancelled request could sit in the poll for up to a minute. The worker itself
    // notices the token; the callback only wakes it. Registered before the start, so a
    // cancellation in between is still seen on the first pass.
    const CompleteToken waking = token.Register([self = Ref(this)] { self->worker->Wake(); });
    exchange->Join([waking] { waking.Complete(); });

    co_return co_await worker->Start(request, token);
}

} // namespace Quandrel
