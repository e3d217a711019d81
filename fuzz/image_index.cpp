// The picture cache's index, Images.db, as a damaged disk or a hand may leave it: whatever its rows say, the cache
// reads and removes files only inside its own folder.

#include "datastores/images/image_storage.h"
#include "engine/io/file.h"
#include "fuzz.h"

using namespace paxhaven;

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The corpus's rows name this folder's files.
    const fs::path folder = fuzz::EmptyFolder("image-index");
    fs::create_directories(folder / "data" / "ILImages");
    const fs::path outside = folder / "victim";
    WriteFileAtomically(outside, "the player's");
    WriteFileAtomically(folder / "data" / "Images.db", fuzz::Bytes(data, size));

    fuzz::ExpectClearError([&] {
        ImageStorage& storage = ImageStorage::Instance();
        storage.Init(folder / "data" / "Images.db", 1, 1);
        // Every image that has a time of its last request, however recent.
        std::ignore = storage.ClearUnusedImages(TimeSpan::FromDays(-36'500));
    });
    ImageStorage::Instance().Dispose();
    if (!fs::exists(outside)) {
        std::fputs("a row of the index removed a file outside the image folder\n", stderr);
        std::abort();
    }
    return 0;
}
