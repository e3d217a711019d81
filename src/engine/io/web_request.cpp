/*
 * Carries one request from its URL to a response, a step at each poll. The scheme decides at
 * construction who answers: a registered local server, or else a curl transfer, so a server must
 * be registered before the requests meant for it are made. Both report through the same response,
 * whose InProgress result asks for another poll. Curl's functions come from a library loaded at
 * run time, and a failure to load it shows up as a connection error at the first poll, not at
 * construction.
 */
#include "engine/io/web_request.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include "engine/core/statics.h"
#include "engine/core/strings.h"

namespace paxhaven {

namespace {

constexpr int kFirstErrorStatus = 400;
// A long, since curl_easy_setopt is variadic and reads this option as a long.
constexpr long kMaxRedirects = 32;

// Keyed by scheme in lower case: ServeScheme and the constructor both lower it first.
Static<std::unordered_map<std::string, WebRequest::LocalServer>> localServers;

/// The transfer library is loaded by the first transfer, not linked: a start makes none (the local schemes answer
/// it), and the library with the two dozen that it needs took a fifth of the time that a start spent before `main`.
struct Curl {
    // decltype takes only the type from curl's header, so nothing here refers to the function
    // itself at link time.
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_setopt) EasySetopt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_strerror) MultiStrerror = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
    /// Why the library could not be loaded; empty once it is.
    std::string Error;
};

/// Loaded once, and kept until the process ends.
const Curl& LoadCurl() {
    // A failed load is kept as well: later transfers get the same Error, with no second try.
    static const Curl curl = [] {
        Curl loaded;
        void* library = dlopen(PAXHAVEN_TRANSFER_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
        if (!library) {
            loaded.Error = fmt::format("The transfer library cannot be loaded: {}", dlerror());
            return loaded;
        }
        // Only the first missing name is reported. Later pointers may be null too, but a non-empty
        // Error keeps Transfer from calling through any of them.
        const auto find = [&]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            if (!function && loaded.Error.empty()) loaded.Error = fmt::format("The transfer library has no {}", name);
        };
        find(loaded.EasyInit, "curl_easy_init");
        find(loaded.EasySetopt, "curl_easy_setopt");
        find(loaded.EasyGetinfo, "curl_easy_getinfo");
        find(loaded.EasyStrerror, "curl_easy_strerror");
        find(loaded.EasyCleanup, "curl_easy_cleanup");
        find(loaded.MultiInit, "curl_multi_init");
        find(loaded.MultiAddHandle, "curl_multi_add_handle");
        find(loaded.MultiPerform, "curl_multi_perform");
        find(loaded.MultiInfoRead, "curl_multi_info_read");
        find(loaded.MultiStrerror, "curl_multi_strerror");
        find(loaded.MultiRemoveHandle, "curl_multi_remove_handle");
        find(loaded.MultiCleanup, "curl_multi_cleanup");
        find(loaded.SlistAppend, "curl_slist_append");
        find(loaded.SlistFreeAll, "curl_slist_free_all");
        return loaded;
    }();
    return curl;
}

}  // namespace

HttpResponse HttpResponse::WithStatus(int statusCode, std::string body) {
    if (statusCode < kFirstErrorStatus) return {WebRequestResult::Success, statusCode, {}, std::move(body)};
    // The body is kept with an error status: 404 gives ProtocolError, "HTTP 404" and whatever the
    // server sent.
    return {WebRequestResult::ProtocolError, statusCode, fmt::format("HTTP {}", statusCode), std::move(body)};
}

HttpResponse HttpResponse::ConnectionFailure(std::string error) {
    return {WebRequestResult::ConnectionError, 0, std::move(error)};
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const std::string wanted = ToLowerAscii(name);
    for (const auto& [key, value] : Headers) {
        if (ToLowerAscii(key) == wanted) return value;
    }
    return std::nullopt;
}

// Owns curl's handles for one request, with a multi handle for the single easy one, because the
// multi interface can advance without blocking.
class WebRequest::Transfer {
public:
    /// The request outlives the transfer.
    explicit Transfer(const HttpRequest& request) : _curl(LoadCurl()) {
        // The handles stay null; Step reports the reason and the destructor skips its clean-up.
        if (!_curl.Error.empty()) return;
        _easy = _curl.EasyInit();
        _multi = _curl.MultiInit();
        for (const std::string& header : request.Headers) _headers = _curl.SlistAppend(_headers, header.c_str());
        _curl.EasySetopt(_easy, CURLOPT_URL, request.Url.c_str());
        _curl.EasySetopt(_easy, CURLOPT_HTTPHEADER, _headers);
        // An address may come from remote content, which must not reach local files.
        _curl.EasySetopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        _curl.EasySetopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.EasySetopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps curl from using signals, which would act on the whole process.
        _curl.EasySetopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not stall the frame until a name look-up ends.
        _curl.EasySetopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        // Requests to this machine go direct even when the environment names a proxy.
        _curl.EasySetopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        _curl.EasySetopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
        _curl.EasySetopt(_easy, CURLOPT_WRITEDATA, &_body);
        _curl.EasySetopt(_easy, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        _curl.EasySetopt(_easy, CURLOPT_HEADERDATA, &_responseHeaders);
        if (request.Body) {
            // The size is given because a body may hold zero bytes, at which curl would otherwise
            // stop. Curl does not copy the body, so the request must keep it unchanged.
            _curl.EasySetopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body->size()));
            _curl.EasySetopt(_easy, CURLOPT_POSTFIELDS, request.Body->data());
        }
        _curl.MultiAddHandle(_multi, _easy);
    }

    ~Transfer() {
        if (!_curl.Error.empty()) return;
        // The easy handle leaves the multi handle before either is cleaned up, and the header list
        // is freed last because the easy handle refers to it.
        _curl.MultiRemoveHandle(_multi, _easy);
        _curl.EasyCleanup(_easy);
        _curl.MultiCleanup(_multi);
        _curl.SlistFreeAll(_headers);
    }

    // Curl holds the addresses of _body and _responseHeaders, so a transfer must stay where it was
    // made.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResponse Step() {
        if (!_curl.Error.empty()) return HttpResponse::ConnectionFailure(_curl.Error);
        // Takes the running transfers, then the messages left; with one handle neither number is
        // needed.
        int count = 0;
        if (const CURLMcode code = _curl.MultiPerform(_multi, &count); code != CURLM_OK) {
            return HttpResponse::ConnectionFailure(_curl.MultiStrerror(code));
        }
        const CURLMsg* ended = _curl.MultiInfoRead(_multi, &count);
        // No message means the transfer is still running, and a default response is InProgress.
        if (!ended) return {};
        if (ended->data.result == CURLE_COULDNT_RESOLVE_HOST) return HttpResponse::Offline();
        if (ended->data.result != CURLE_OK)
            return HttpResponse::ConnectionFailure(_curl.EasyStrerror(ended->data.result));

        long status = 0;
        _curl.EasyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // Moves the body out, so a finished transfer can answer only once; Poll does not step it
        // again.
        HttpResponse response = HttpResponse::WithStatus(static_cast<int>(status), std::move(_body));
        response.Headers = std::move(_responseHeaders);
        return response;
    }

private:
    // Called for each piece that arrives. Curl passes 1 as the unnamed size, so `count` is in
    // bytes, and returning another number would abort the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    }

    /// Each redirection starts a new block of headers, and only the last response's are kept.
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* headers) {
        auto& list = *static_cast<std::vector<std::pair<std::string, std::string>>*>(headers);
        const std::string_view line = TrimEnd(std::string_view(bytes, count), "\r\n");
        if (line.starts_with("HTTP/")) {
            list.clear();
        } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
            // Split at the first colon only: "Date: 10:20" gives "Date" and "10:20". The blank
            // line that ends a block has no colon and is passed over.
            list.emplace_back(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1), " \t")));
        }
        return count;
    }

    const Curl& _curl;
    CURL* _easy = nullptr;
    CURLM* _multi = nullptr;
    curl_slist* _headers = nullptr;
    std::string _body;
    std::vector<std::pair<std::string, std::string>> _responseHeaders;
};

// Replaces an earlier server of that scheme, but requests already made keep their own copy of it.
void WebRequest::ServeScheme(const std::string& scheme, LocalServer server) {
    (*localServers)[ToLowerAscii(scheme)] = std::move(server);
}

WebRequest::WebRequest(HttpRequest request) : _request(std::move(request)) {
    // Without a colon, find gives npos and the whole URL is looked up as a scheme.
    const auto local = localServers->find(ToLowerAscii(_request.Url.substr(0, _request.Url.find(':'))));
    if (local != localServers->end()) {
        _localServer = local->second;
    } else {
        // Given the member, not the parameter, whose contents have been moved away.
        _transfer = std::make_unique<Transfer>(_request);
    }
}

// Defined here because unique_ptr needs the complete Transfer to delete it. _transfer is declared
// last and so goes first, while the _request it points into still exists.
WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    // Once ended, the response stays as it is and later polls just return true.
    if (_response.Result == WebRequestResult::InProgress) {
        _response = _transfer ? _transfer->Step() : _localServer(_request);
    }
    return _response.Result != WebRequestResult::InProgress;
}

}  // namespace paxhaven
