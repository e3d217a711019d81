#pragma once

namespace paxhaven {

/// Texts by which a failure's message is recognised.
struct Errors {
    static constexpr char NoInternetAndroid[] = "Cannot resolve destination host";
    static constexpr char NoInternetiOS[] = "No Internet Connection";
    static constexpr char InvalidFacebookToken[] = "Invalid Facebook token";
};

}  // namespace paxhaven
