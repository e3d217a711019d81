#include "engine/io/uri.h"

#include <curl/curl.h>

#include "engine/core/strings.h"

namespace paxhaven {

namespace {

std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
    return text ? text : "";
}

}  // namespace

Uri::Uri(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    const std::string escaped = ReplaceAll(Trim(text), " ", "%20");
    if (escaped.find('\0') != std::string::npos ||
        curl_url_set(url.get(), CURLUPART_URL, escaped.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an absolute URL.", text));
    }
    _scheme = ToLowerAscii(PartOf(url.get(), CURLUPART_SCHEME));
    _host = ToLowerAscii(PartOf(url.get(), CURLUPART_HOST));
    if (!_host.empty()) curl_url_set(url.get(), CURLUPART_HOST, _host.c_str(), 0);
    _path = PartOf(url.get(), CURLUPART_PATH);
    _text = PartOf(url.get(), CURLUPART_URL, CURLU_NO_DEFAULT_PORT);
}

}  // namespace paxhaven
