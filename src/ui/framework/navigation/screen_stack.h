#pragma once

#include "engine/assets/asset.h"
#include "engine/reactive/reactive_collection.h"
#include "ui/framework/navigation/boxed_enum.h"

namespace paxhaven {

class ScreenElement;

ENUM(AnimationType, Opening, Closing, Overriding, Idle);
ENUM(PopLastResult, NotAllowed, Successful, Empty);

/// An open screen. It hides those below it whose layer has no bit that its own lacks.
struct ElementInformation {
    Ref<ScreenElement> Screen;
    BoxedEnum Layer;
    int FlowIndex = 0;
    bool Animated = false;
};

struct PendingAnimation {
    ElementInformation Entry;
    AnimationType Type;
};

/// The open screens, from the bottom up. Screens are opened and closed through their ScreenElement.
/// Elements of one name are one entry to it. An animation is pending before its entry comes or goes.
class ScreenStack final : public Asset {
    REFLECTED(ScreenStack, Asset);

public:
    const ReactiveCollection<ElementInformation>& Elements() const { return _elements; }
    /// At most one for each element.
    const ReactiveCollection<PendingAnimation>& PendingAnimations() const { return _pendingAnimations; }

    /// An element that is open already keeps its entry, and everything above it closes.
    void Push(const Ref<ScreenElement>& element, BoxedEnum layer, int flowIndex, bool animated);
    /// Takes the place of the current flow's first entry of that layer and closes those above; without one, opens.
    void Override(const Ref<ScreenElement>& element, BoxedEnum layer, bool animated);
    /// Closes the element and everything above it. False when it is not open.
    bool Pop(const Ref<ScreenElement>& element);
    /// Closes the top screen if its pop function agrees.
    PopLastResult PopLast();
    /// Closes the entries from that index up, top first.
    void Unstack(int index);
    void RemoveAt(int index);

    /// These three give -1 when there is none.
    int FindIndexInStack(const Ref<ScreenElement>& element) const;
    int GetFirstElementIndexInCurrentFlow() const;
    int FindFirstElementIndexInCurrentFlowAtLayer(BoxedEnum layer) const;
    int GetFlowIndex(bool isNewFlow) const;

    /// Replaces the element's earlier animation, if it is of another type.
    void AddToPendingAnimations(const ElementInformation& entry, AnimationType type);
    void OnAnimationEnded(const Ref<ScreenElement>& element);

private:
    void Open(const ElementInformation& entry);
    void Close(int index);
    int FindPendingAnimation(const Ref<ScreenElement>& element) const;

    ReactiveCollection<ElementInformation> _elements;
    ReactiveCollection<PendingAnimation> _pendingAnimations;
};

}  // namespace paxhaven
