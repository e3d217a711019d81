#include "engine/render/draw_statistics.h"

#include "engine/core/statics.h"

namespace paxhaven {
namespace {
Static<DrawStatistics> current;
}

DrawStatistics& DrawStatistics::Current() {
    return *current;
}

}  // namespace paxhaven
