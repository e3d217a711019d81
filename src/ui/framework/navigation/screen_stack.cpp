/*
 * Keeps the ordered list of open screens and the animations still running for them. Push,
 * Override, Pop and PopLast decide which entries change, and mostly go through the private Open
 * and Close. An animation is recorded before its entry changes, so that observers of the list
 * already find the screen animating. Observers may change the stack in the middle of an operation,
 * which is why the closing loops look at it afresh on each round.
 */
#include "ui/framework/navigation/screen_stack.h"

#include "ui/framework/navigation/logs.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(ScreenStack);

namespace {

void LogChange(std::string_view verb, const ElementInformation& entry) {
    pintora::Logs::ScreenStack.Write("{} {} with layer {}. (Animated: {}, Flow: {})", verb, entry.Screen->Name(),
                                     entry.Layer.Name(), entry.Animated ? "True" : "False", entry.FlowIndex);
}

}  // namespace

void ScreenStack::Push(const Ref<ScreenElement>& element, BoxedEnum layer, int flowIndex, bool animated) {
    const int index = FindIndexInStack(element);
    // The entry stays as it was, and the layer, flow and animation passed here are ignored. With
    // A, B, C open, pushing A closes C and then B.
    if (index >= 0) return Unstack(index + 1);
    Open({element, layer, flowIndex, animated});
}

void ScreenStack::Override(const Ref<ScreenElement>& element, BoxedEnum layer, bool animated) {
    const ElementInformation entry{element, layer, GetFlowIndex(false), animated};
    const int index = FindFirstElementIndexInCurrentFlowAtLayer(layer);
    // With no entry of that layer in the current flow, the screen opens on top as by Push, but in
    // the same flow.
    if (index < 0) return Open(entry);
    AddToPendingAnimations(entry, AnimationType::Overriding);
    // The former screen gets no closing animation; its entry is simply exchanged. Only those above
    // it go through Close.
    _elements.Set(index, entry);
    Unstack(index + 1);
}

bool ScreenStack::Pop(const Ref<ScreenElement>& element) {
    // Remembered before the loop, which ends when the element is gone. With A, B, C open, popping
    // B closes C, then B, and leaves A.
    const bool wasOpen = FindIndexInStack(element) >= 0;
    while (FindIndexInStack(element) >= 0) Close(_elements.Count() - 1);
    return wasOpen;
}

PopLastResult ScreenStack::PopLast() {
    if (_elements.IsEmpty()) return PopLastResult::Empty;
    // A copy, because the pop function may change the list that the entry lives in.
    const Ref<ScreenElement> top = _elements.Items().back().Screen;
    if (!top->TryPop()) return PopLastResult::NotAllowed;
    // The pop function may have closed its screen, or opened another above it.
    for (int index = _elements.Count() - 1; index >= 0; --index) {
        if (_elements[index].Screen != top) continue;
        RemoveAt(index);
        break;
    }
    return PopLastResult::Successful;
}

void ScreenStack::Unstack(int index) {
    // Push and Override pass the index after their entry, which equals the count when that entry
    // is on top.
    if (index >= _elements.Count()) return;
    // A screen that an observer opens in answer to the last closing stays open.
    const Ref<ScreenElement> lowest = _elements[index].Screen;
    while (index < _elements.Count() && _elements[index].Screen == lowest) Close(_elements.Count() - 1);
}

void ScreenStack::RemoveAt(int index) {
    // Cleared before closing: if an observer reopens the screen in answer to the removal, the pop
    // function it sets then must survive.
    _elements[index].Screen->ClearPop();
    Close(index);
}

int ScreenStack::FindIndexInStack(const Ref<ScreenElement>& element) const {
    for (int index = 0; index < _elements.Count(); ++index) {
        // Compares names, whereas FindPendingAnimation compares the references themselves.
        if (_elements[index].Screen->Name() == element->Name()) return index;
    }
    return -1;
}

int ScreenStack::GetFirstElementIndexInCurrentFlow() const {
    // An empty stack starts at -1, skips the loop and gives -1. With flows 0, 1, 1 it starts at 2
    // and stops at 1, the lowest entry of the top flow.
    int index = _elements.Count() - 1;
    while (index > 0 && _elements[index - 1].FlowIndex == _elements[index].FlowIndex) --index;
    return index;
}

int ScreenStack::FindFirstElementIndexInCurrentFlowAtLayer(BoxedEnum layer) const {
    // The clamp turns the -1 of an empty stack into 0, so the loop does not run. The layer must
    // match exactly here; sharing bits is not enough.
    for (int index = std::max(GetFirstElementIndexInCurrentFlow(), 0); index < _elements.Count(); ++index) {
        if (_elements[index].Layer == layer) return index;
    }
    return -1;
}

int ScreenStack::GetFlowIndex(bool isNewFlow) const {
    // Above a top entry of flow 2 this gives 2, or 3 for a new flow. On an empty stack it is 0
    // either way.
    return _elements.IsEmpty() ? 0 : _elements.Items().back().FlowIndex + (isNewFlow ? 1 : 0);
}

void ScreenStack::AddToPendingAnimations(const ElementInformation& entry, AnimationType type) {
    if (!entry.Animated) return;
    const int earlier = FindPendingAnimation(entry.Screen);
    // An animation of the same type runs on undisturbed. One of another type is removed before the
    // new one is added, which keeps one at most for each element.
    if (earlier >= 0 && _pendingAnimations[earlier].Type == type) return;
    if (earlier >= 0) _pendingAnimations.RemoveAt(earlier);
    _pendingAnimations.Add({entry, type});
}

void ScreenStack::OnAnimationEnded(const Ref<ScreenElement>& element) {
    const int index = FindPendingAnimation(element);
    if (index >= 0) _pendingAnimations.RemoveAt(index);
}

void ScreenStack::Open(const ElementInformation& entry) {
    AddToPendingAnimations(entry, AnimationType::Opening);
    _elements.Add(entry);
    LogChange("Added", entry);
}

void ScreenStack::Close(int index) {
    // Copied, since the removal below destroys the original and the log still needs it.
    const ElementInformation entry = _elements[index];
    AddToPendingAnimations(entry, AnimationType::Closing);
    _elements.RemoveAt(index);
    LogChange("Removed", entry);
}

int ScreenStack::FindPendingAnimation(const Ref<ScreenElement>& element) const {
    for (int index = 0; index < _pendingAnimations.Count(); ++index) {
        if (_pendingAnimations[index].Entry.Screen == element) return index;
    }
    return -1;
}

}  // namespace paxhaven
