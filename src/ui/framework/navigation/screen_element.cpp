/*
 * Translates calls on one screen into changes of the shared stack, and changes of the stack back
 * into properties that displayers can watch. Opening stores the pop function and pushes; closing
 * pops. The properties are built on first request from the stack's two collections: animation and
 * presence follow events at once, while visibility and foreground are worked out at the end of the
 * frame. A composite takes its answers from its members, and copies their animations into the
 * stack under its own reference.
 */
#include "ui/framework/navigation/screen_element.h"

#include "engine/reactive/combine.h"
#include "ui/framework/navigation/logs.h"

namespace paxhaven {

REFLECT(ScreenElement, _stack, METHOD(Close));
REFLECT(CompositeScreenElement, _screenElements);

void ScreenElement::OpenInternal(BoxedEnum layer, PopFunction pop, bool isNewFlow, bool animated) {
    // Set even when the screen is open already, in which case Push keeps the entry but the new pop
    // function counts. An empty one replaces an earlier one too. It goes first because Push
    // notifies observers, who may already ask TryPop.
    SetPopFunction(std::move(pop));
    _stack->Push(this, layer, _stack->GetFlowIndex(isNewFlow), animated);
}

void ScreenElement::ReplaceInFlow(BoxedEnum layer, PopFunction pop, bool animated) {
    SetPopFunction(std::move(pop));
    _stack->Override(this, layer, animated);
}

void ScreenElement::Close() {
    _stack->Pop(this);
}

void ScreenElement::CloseOnlyThisScreenAndNotOtherScreensFromStack() {
    const int index = _stack->FindIndexInStack(this);
    // RemoveAt indexes the collection directly, so the -1 of a screen that is not open must not
    // reach it.
    if (index >= 0) _stack->RemoveAt(index);
}

void ScreenElement::OnAnimationEnd() {
    _stack->OnAnimationEnded(this);
}

const ReadOnlyReactiveProperty<AnimationType>& ScreenElement::Animation() {
    // Built on first use and then kept, so that callers share one property. For a composite this
    // also matters because ObserveAnimation makes a subscription that adds to the stack, and a
    // second one would repeat that work.
    if (!_animation) _animation.emplace(ObserveAnimation().TakeUntilDestroy(this));
    return *_animation;
}

const ReadOnlyReactiveProperty<bool>& ScreenElement::IsInStack() {
    if (!_isInStack) _isInStack.emplace(ObserveIsInStack().TakeUntilDestroy(this));
    return *_isInStack;
}

const ReadOnlyReactiveProperty<bool>& ScreenElement::IsVisible() {
    if (!_isVisible) _isVisible.emplace(ObserveIsVisible().TakeUntilDestroy(this));
    return *_isVisible;
}

const ReadOnlyReactiveProperty<bool>& ScreenElement::IsForeground() {
    // Being on top is stricter than being uncovered: a screen under one that does not hide it is
    // visible but not in the foreground.
    if (!_isForeground) _isForeground.emplace(EvaluateAtEndOfFrame(&ScreenElement::IsOnTop).TakeUntilDestroy(this));
    return *_isForeground;
}

Observable<AnimationType> ScreenElement::ObserveAnimation() {
    const auto& pending = _stack->PendingAnimations();
    const auto isOwn = [this](const auto& event) { return event.Value.Entry.Screen == this; };
    // Being added gives the animation's type, being removed gives Idle. When the stack swaps
    // Opening for Closing it removes the first before adding the second, so the value passes
    // through Idle on the way.
    return pending.ObserveAdd()
        .Where(isOwn)
        .Select([](const auto& event) { return event.Value.Type; })
        .Merge(pending.ObserveRemove().Where(isOwn).Select([] { return AnimationType::Idle; }))
        .StartWith(AnimationType::Idle);
}

Observable<bool> ScreenElement::ObserveIsInStack() {
    const auto& entries = _stack->Elements();
    // Replacements count too, since Override exchanges an entry without adding or removing one.
    // Each event looks through the whole list again instead of trusting its own content, and
    // StartWith gives a value before the first change.
    return Merge(entries.ObserveAdd().AsUnit(), entries.ObserveRemove().AsUnit(), entries.ObserveReplace().AsUnit())
        .StartWith({})
        .Select([this] {
            return std::ranges::any_of(_stack->Elements(), [this](const auto& entry) { return entry.Screen == this; });
        });
}

Observable<bool> ScreenElement::ObserveIsVisible() {
    return EvaluateAtEndOfFrame(&ScreenElement::IsUncovered);
}

Observable<bool> ScreenElement::EvaluateAtEndOfFrame(bool (ScreenElement::*whenStill)() const) {
    // Several changes within a frame lead to one evaluation of the final state, so a screen closed
    // and reopened in between does not flicker. Watching the count is enough for the screens below
    // a replaced entry: the new entry has the old one's layer and hides the same ones.
    return Merge(IsInStack().AsUnit(), Animation().AsUnit(), _stack->Elements().ObserveCountChanged().AsUnit(),
                 _stack->PendingAnimations().ObserveCountChanged().AsUnit())
        .ThrottleToEndOfFrame()
        .Select([this, whenStill] { return IsCurrentlyInAnimation() || (this->*whenStill)(); });
}

bool ScreenElement::IsUncovered() const {
    const auto& entries = _stack->Elements();
    const auto own = std::ranges::find_if(entries, [this](const auto& entry) { return entry.Screen == this; });
    // The check for end comes first, as own + 1 would otherwise step past it. An entry above hides
    // this one if it has all of its bits: with own layer 01, a layer of 11 above hides it, but
    // with own layer 11, a layer of 01 does not. One that is still animating hides nothing, so
    // that this screen can be seen behind it until the movement ends.
    return own != entries.end() && std::none_of(own + 1, entries.end(), [&](const ElementInformation& above) {
               return above.Layer.HasFlag(own->Layer) && !above.Screen->IsCurrentlyInAnimation();
           });
}

bool ScreenElement::IsOnTop() const {
    return !_stack->Elements().IsEmpty() && _stack->Elements().Items().back().Screen == this;
}

void CompositeScreenElement::Add(const Ref<ScreenElement>& member) {
    if (std::ranges::count(_screenElements, member) != 0) return;
    _screenElements.push_back(member);
    // Triggered after the member is in the list, because observers read the list in answer.
    _added.Trigger();
}

std::vector<Ref<ScreenElement>> CompositeScreenElement::GetOpenScreenElements() const {
    std::vector<Ref<ScreenElement>> open = _screenElements;
    // What remains is in the order in which members were added, not in that of the stack.
    std::erase_if(open, [](const Ref<ScreenElement>& member) { return !member->IsInStack().Value(); });
    return open;
}

void CompositeScreenElement::Close() {
    // Closing one member may take others with it, if they lie above it. Their own turn then does
    // nothing, as Pop ignores a screen that is not open.
    for (const Ref<ScreenElement>& member : _screenElements) member->Close();
}

// Open and OpenInNewFlow both end here, so neither puts the composite itself in the stack.
void CompositeScreenElement::OpenInternal(BoxedEnum, PopFunction, bool, bool) {
    pintora::Logs::ScreenStack.Error().Write(
        "CompositeScreenElement.Open should not be called directly! (Nothing was open)");
}

Observable<AnimationType> CompositeScreenElement::ObserveAnimation() {
    const auto& pending = Stack()->PendingAnimations();
    // Walks a copy, since Mirror adds to the same collection.
    for (const PendingAnimation& each : pending.ToList()) Mirror(each);
    pending.ObserveAdd().Subscribe([this](const auto& event) { Mirror(event.Value); }).AddTo(this);
    return ScreenElement::ObserveAnimation();
}

void CompositeScreenElement::Mirror(const PendingAnimation& pending) {
    // Also ends the recursion: the mirrored animation is itself an addition that comes back here,
    // but its screen is the composite, which is not among its own members.
    if (std::ranges::count(_screenElements, pending.Entry.Screen) == 0) return;
    ElementInformation entry = pending.Entry;
    // With the screen exchanged, the base class recognises the animation as its own. The end of
    // the member's animation does not end this one; OnAnimationEnd has to be called on the
    // composite as well.
    entry.Screen = this;
    Stack()->AddToPendingAnimations(entry, pending.Type);
}

Observable<bool> CompositeScreenElement::ObserveIsInStack() {
    // The base class would look for an entry of the composite itself, so the members are asked
    // instead.
    return AnyMember(&ScreenElement::IsInStack);
}

Observable<bool> CompositeScreenElement::ObserveIsVisible() {
    // Read from the stack at the end of the frame, as each member's own is, so that it changes in the frame in which
    // theirs do, and a member that takes another's place in that frame leaves it visible throughout. From the members'
    // values it would come a frame after them, the shared backdrop outliving the last window by a frame.
    const Ref<ScreenStack>& stack = Stack();
    // Additions are watched too, since a member may be showing already when it is taken in.
    return Merge(IsInStack().AsUnit(), Animation().AsUnit(), _added.AsObservable(),
                 stack->Elements().ObserveCountChanged().AsUnit(),
                 stack->PendingAnimations().ObserveCountChanged().AsUnit())
        .ThrottleToEndOfFrame()
        .Select([this] {
            return IsCurrentlyInAnimation() ||
                   std::ranges::any_of(_screenElements,
                                       [](const Ref<ScreenElement>& member) { return member->ShowsNow(); });
        });
}

Observable<bool> CompositeScreenElement::AnyMember(
    const ReadOnlyReactiveProperty<bool>& (ScreenElement::*property)()) const {
    // Gathered again whenever a member is added.
    return _added.AsObservable().StartWith({}).SelectSwitch([this, property] {
        std::vector<Observable<bool>> values;
        for (const Ref<ScreenElement>& member : _screenElements) values.push_back(((*member).*property)());
        return CombineLatest(values).Select([](const std::vector<bool>& latest) {
            return std::find(latest.begin(), latest.end(), true) != latest.end();
        });
    });
}

}  // namespace paxhaven
