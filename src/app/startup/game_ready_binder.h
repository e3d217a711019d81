#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/stream_extensions.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

/// A singleton that, once the game is ready, is enabled only while one of its screens is in the stack.
template <class T>
class GameReadyBehaviourSingletonBinder : public GameReadyBehaviourSingleton<T> {
    REFLECTED(GameReadyBehaviourSingletonBinder, Behaviour) REFLECT_HERE(_screenElements);

protected:
    Observable<bool> IsVisible() const {
        std::vector<Observable<bool>> inStack;
        for (const Ref<ScreenElement>& element : _screenElements) inStack.push_back(element->IsInStack());
        return Any(inStack).DistinctUntilChanged();
    }

    void OnGameReady() override {
        IsVisible().Subscribe([this](bool visible) { this->SetEnabled(visible); }).AddTo(this);
    }

private:
    std::vector<Ref<ScreenElement>> _screenElements;
};

}  // namespace paxhaven
