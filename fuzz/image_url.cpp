// The address of an image that remote content names: its storage key is made from its canonical form and the end of
// its path, and must stay a file name in the images' folder.

#include "datastores/images/saved_image_info.h"
#include "fuzz.h"

using namespace paxhaven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(fuzz::Bytes(data, size));
    fuzz::ExpectClearError([&] {
        const std::string key = ToStorageKey(url);
        if (key.find('/') != key.npos || key.find('\0') != key.npos || key == "." || key == "..") {
            std::fputs("a storage key that is not a file name\n", stderr);
            std::abort();
        }
        std::ignore = SavedImageInfo{key, url, {}}.Name();
    });
    return 0;
}
