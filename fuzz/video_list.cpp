// The list of a streamed video's frames, as the content bucket serves it.

#include "engine/video/video_player.h"
#include "fuzz.h"

using namespace paxhaven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ExpectClearError([&] {
        const FrameSequence sequence = ReadFrameSequence(
            fuzz::Bytes(data, size), "bucket://content/airport_previews/faro_airport/tour.video.json");
        if (sequence.frames.empty() || !(sequence.frameRate > 0)) std::abort();
    });
    return 0;
}
