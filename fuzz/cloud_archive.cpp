// The save's archive, as the backend hands it back.

#include "engine/io/file.h"
#include "engine/io/zip.h"
#include "fuzz.h"

using namespace paxhaven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ExpectClearError([&] {
        for (const ZipEntry& entry : ReadZip(fuzz::Bytes(data, size))) {
            // What the extraction checks before it writes anything.
            std::ignore = PathInside("/nowhere", entry.name);
        }
    });
    return 0;
}
