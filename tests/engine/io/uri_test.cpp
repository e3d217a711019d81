#include "engine/io/uri.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

// The canonical form is the transfer library's, which the storage keys of downloaded images are made from.
TEST(Uri, TheCanonicalFormIsTheOneThatIsFetched) {
    struct Case {
        const char* text;
        const char* host;
        const char* path;
        const char* canonical;
    };
    for (const Case& each : {
             Case{"HTTPS://A.Example:443/x", "a.example", "/x", "https://a.example/x"},
             Case{"http://a.example:0080", "a.example", "/", "http://a.example/"},
             Case{"http://a.example:/x?", "a.example", "/x", "http://a.example/x"},
             Case{"bucket://content:443/images/a.png", "content", "/images/a.png", "bucket://content:443/images/a.png"},
             Case{"  http://a.example/a b/./c/../d?q=/../#f?g  ", "a.example", "/a%20b/d",
                  "http://a.example/a%20b/d?q=/../#f?g"},
             Case{"http://a.example/../../x/.", "a.example", "/x/", "http://a.example/x/"},
             Case{"http://a.example/%2e%2e/x", "a.example", "/%2e%2e/x", "http://a.example/%2e%2e/x"},
             Case{"http:/a.example?v=1", "a.example", "/", "http://a.example/?v=1"},
             Case{"http://u:p@a.example/", "a.example", "/", "http://u:p@a.example/"},
             Case{"imap://u;auth=x:p@a.example:143/", "a.example", "/", "imap://u:p;auth=x@a.example/"},
             Case{"http://0x7f.1/", "127.0.0.1", "/", "http://127.0.0.1/"},
             Case{"http://256.1.1.1/", "256.1.1.1", "/", "http://256.1.1.1/"},
             Case{"http://[0:0::1]:80/", "[::1]", "/", "http://[::1]/"},
             Case{"http://[FE80::1%25eth0]/", "[fe80::1]", "/", "http://[fe80::1]/"},
             Case{"http://%41.example/", "a.example", "/", "http://a.example/"},
             Case{"http://a%/", "a%", "/", "http://a%25/"},
             Case{"http://K\xc3\xb6ln.example/\xc3\xbc", "k\xc3\xb6ln.example", "/\xc3\xbc",
                  "http://k\xc3\xb6ln.example/\xc3\xbc"},
             Case{"file://LOCALHOST/etc/x?q#f", "", "/etc/x", "file:///etc/x#f"},
         }) {
        const Uri uri(each.text);
        EXPECT_EQ(uri.Host(), each.host) << each.text;
        EXPECT_EQ(uri.AbsolutePath(), each.path) << each.text;
        EXPECT_EQ(uri.ToString(), each.canonical) << each.text;
    }
    EXPECT_EQ(Uri("Bucket+1.x://h/").Scheme(), "bucket+1.x");
}

TEST(Uri, AnythingButAnAbsoluteUrlIsRefused) {
    for (const std::string text : {
             "images/a.png",         "//a.example/x",   "mailto:a@a.example", "http:a.example/",
             "http:////a.example/",  "http://",         "http://?x",          "http://a.example:65536/",
             "http://a.example:8o/", "http://a@b@c/",   "http://a!b/",        "http://a%2Fb/",
             "http://%01a/",         "http://[::1/",    "http://[::1]x/",     "http://a/\x7f",
             "http://a/?\x01",       "file://host/etc", "file:///c:/x",       "file:",
         }) {
        EXPECT_THROW(Uri{text}, std::invalid_argument) << text;
    }
    EXPECT_THROW(Uri(std::string("http://a/\0b", 11)), std::invalid_argument);
}

}  // namespace
}  // namespace paxhaven
