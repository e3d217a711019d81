#pragma once

#include <memory>
#include <string_view>

#include "devtools/profiler/profiler_sample_names.h"

namespace paxhaven {

class IEmbeddedProfilerInstance {
public:
    virtual ~IEmbeddedProfilerInstance() = default;

    virtual void StartMeasure(std::string_view name) = 0;
    virtual void StopMeasure(std::string_view name, bool error) = 0;
};

/// The profiler of a build that measures nothing.
class EmptyEmbeddedProfilerInstance final : public IEmbeddedProfilerInstance {
public:
    void StartMeasure(std::string_view) override {}
    void StopMeasure(std::string_view, bool) override {}
};

/// Measures named stretches of work on the main thread. It never changes what the measured code does.
class EmbeddedProfiler {
public:
    static IEmbeddedProfilerInstance& Instance();

    static void StartMeasure(std::string_view name) { Instance().StartMeasure(name); }
    /// `error` says that the measured work failed.
    static void StopMeasure(std::string_view name, bool error = false) { Instance().StopMeasure(name, error); }

private:
    static std::unique_ptr<IEmbeddedProfilerInstance> CreateInstance();
};

}  // namespace paxhaven
