#include "devtools/profiler/embedded_profiler.h"

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

Static<std::unique_ptr<IEmbeddedProfilerInstance>> instance;

}  // namespace

IEmbeddedProfilerInstance& EmbeddedProfiler::Instance() {
    if (!*instance) *instance = CreateInstance();
    return **instance;
}

std::unique_ptr<IEmbeddedProfilerInstance> EmbeddedProfiler::CreateInstance() {
    // TODO(devtools): make the recording instance in a development build.
    return std::make_unique<EmptyEmbeddedProfilerInstance>();
}

}  // namespace paxhaven
