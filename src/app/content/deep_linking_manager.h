#pragma once

#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

struct ApplicationDeepLinkData;

/// Acts on the links that are meant for it. It sits on the object of the DeepLinkingManager.
class DeepLinkReceiver : public Component {
    REFLECTED(DeepLinkReceiver, Component);

public:
    static constexpr char ActionField[] = "action";

    void TakeActionIfValid(const ApplicationDeepLinkData& link);

protected:
    /// A link's action is compared to it whatever its case, spaces and punctuation.
    virtual std::string ActionName() const { return {}; }
    /// False takes every link.
    virtual bool RequireAction() const { return true; }
    virtual bool IsValid(const ApplicationDeepLinkData& link) const;
    virtual void ActionToTake(const ApplicationDeepLinkData& link) = 0;
};

// TODO(analytics): DeepLinkReceiverAttributionReattribution.

/// Hands each link to every receiver. Of those that come before the game is ready, only the latest counts.
class DeepLinkingManager final : public BehaviourSingleton<DeepLinkingManager> {
    REFLECTED(DeepLinkingManager, BehaviourSingleton);

public:
    /// For a link made inside the game.
    void InjectDeepLinkDataButtonAction(const ApplicationDeepLinkData& link) { Dispatch(link); }

private:
    void OnCreate() override;
    void OnGameReady();
    void Dispatch(const ApplicationDeepLinkData& link);
};

}  // namespace paxhaven
