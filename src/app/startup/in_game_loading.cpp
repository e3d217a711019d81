/*
 * Lets several slow tasks share one overlay: Show puts the caller's id in a set, and Hide takes it
 * out.
 */
#include "app/startup/in_game_loading.h"

#include <set>

#include "engine/core/statics.h"

namespace paxhaven {

namespace {

struct Overlay {
    ReactiveProperty<bool> inProgress;
    ReactiveProperty<std::string> text;
    // A set does not count: an id shown twice is gone after one Hide.
    std::set<InGameLoadingIds> currentStack;
    bool opaque = false;
};

Static<Overlay> overlay;

}  // namespace

void InGameLoading::Show(InGameLoadingIds id, std::string text, bool opaque) {
    // Not reactive, so it is set before inProgress rises, for whoever reads it in answer.
    overlay->opaque = opaque;
    overlay->text.SetValue(std::move(text));
    overlay->currentStack.insert(id);
    overlay->inProgress.SetValue(true);
}

void InGameLoading::Hide(InGameLoadingIds id) {
    // An id that was not shown changes nothing.
    if (overlay->currentStack.erase(id) == 0 || !overlay->currentStack.empty()) return;
    overlay->inProgress.SetValue(false);
    overlay->text.SetValue({});
}

ReadOnlyReactiveProperty<bool> InGameLoading::InProgress() {
    return overlay->inProgress;
}

ReadOnlyReactiveProperty<std::string> InGameLoading::Text() {
    return overlay->text;
}

bool InGameLoading::Opaque() {
    return overlay->opaque;
}

}  // namespace paxhaven
