#pragma once

#include <memory>
#include <string>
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

class ProfilerSampleInfo;

/// The profiler of a developer's run: it records on the board each measure of this run, once.
class EmbeddedProfilerInstance final : public IEmbeddedProfilerInstance {
public:
    void StartMeasure(std::string_view name) override;
    void StopMeasure(std::string_view name, bool error) override;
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
