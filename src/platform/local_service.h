#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/enum.h"
#include "engine/core/json_fwd.h"
#include "engine/reactive/timers.h"

namespace paxhaven {

ENUM(ServiceCondition, Ok, Fail, Hang, Offline);

/// Base of the services that run inside the game. They keep their state in the services folder, answer on a later
/// frame, and can be made to misbehave.
class LocalService {
public:
    /// `target` is "all", a service, or one request as "backend/Login"; the most exact one decides, and setting one
    /// clears those within it. It outlasts a restart. Throws std::invalid_argument for an unknown service.
    static void SetCondition(const std::string& target, ServiceCondition condition);

    virtual ~LocalService() = default;

protected:
    explicit LocalService(std::string name) : _name(std::move(name)) {}

    std::filesystem::path Folder() const;
    ServiceCondition ConditionOf(const std::string& request) const;
    /// What a request fails with when it is told to, or is offline.
    virtual Error Failure(ServiceCondition condition) const;

    /// A request whose answer is what `work` returns or throws in the next frame, even if the subscriber has left.
    template <class Work>
    auto Answer(std::string request, Work work) const {
        using Result = decltype(work());
        return Observable<Result>::Create([=, this](const Observer<Result>& observer) {
            Later(request, [=](const Error& failure) {
                if (failure) return observer.OnError(failure);
                std::optional<Result> result;
                try {
                    result = work();
                } catch (...) {
                    return observer.OnError(std::current_exception());
                }
                observer.Finish(*result);
            });
        });
    }

    /// Calls back in the next frame, with a failure if one is due; never while the request hangs.
    void Later(const std::string& request, Function<void(const Error&)> answer) const;

    /// A map from a file of the service's folder. A missing or damaged file gives an empty one.
    Json ReadState(const std::string& file = "state.json") const;
    /// Leaves a file that holds the same state already as it is. Written now, after what waits (DeferredWrites).
    void WriteState(const Json& state, const std::string& file = "state.json") const;
    /// The same for what the service keeps for itself and the game tells no player is saved, which a start may leave
    /// for after its first playable frame (DeferredWrites). ReadState reads it meanwhile.
    void WriteStateLater(const Json& state, const std::string& file = "state.json") const;
    /// Adds a dated line to a JSON-lines file. A full file becomes "<file>.old", in the place of the one before.
    static void AppendRecord(const std::filesystem::path& file, Json record);
    /// A YAML file of content/remote. Throws when it is missing or unreadable.
    static Json ReadPublished(const std::string& file);

    /// The same for a request that, without a network, is answered from what the device holds.
    template <class Work>
    auto AnswerEvenOffline(std::string request, Work work) const {
        const bool isOffline = ConditionOf(request) == ServiceCondition::Offline;
        return isOffline ? NextFrame().Select(work) : Answer(std::move(request), work);
    }

private:
    std::string _name;
};

}  // namespace paxhaven
