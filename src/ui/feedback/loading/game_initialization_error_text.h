#pragma once

#include "ui/framework/navigation/reactive_components.h"

namespace paxhaven {

/// Says on the loading screen why the start-up has stopped.
class GameInitializationErrorText final : public ComponentWithReactiveProperty<Error> {
    REFLECTED(GameInitializationErrorText, ReactiveComponent);

public:
    /// Logs the failure and, unless the network is to blame, reports it.
    static std::string GetErrorMessage(const Error& error);

private:
    Observable<Error> PropertyToObserve() override;
    void UpdateComponent(const Error& error) override;

    Ref<Text> _message;
    /// Switched on with the first failure.
    Ref<SceneObject> _panel;
};

}  // namespace paxhaven
