// The link that starts the game or reaches it while it runs.

#include "fuzz.h"
#include "services/links/deep_link_data.h"

using namespace paxhaven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ExpectClearError([&] {
        if (const auto link = ApplicationDeepLinkData::ParseFromDeepLinkUrl(std::string(fuzz::Bytes(data, size))))
            std::ignore = link->ToString();
    });
    return 0;
}
