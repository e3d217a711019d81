#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "ui/framework/navigation/screen_stack.h"

namespace paxhaven {

/// Stands for one screen, and is shared by those who open, close, show and animate it.
/// Open it animated only if its displayer has an AnimatorComponent: nothing else ends the animation.
class ScreenElement : public Asset {
    REFLECTED(ScreenElement, Asset);

public:
    /// Asked before the back key closes the screen. An empty one agrees.
    using PopFunction = Function<bool()>;

    const Ref<ScreenStack>& Stack() const { return _stack; }

    void Open(BoxedEnum layer, PopFunction pop = {}, bool animated = false) {
        OpenInternal(layer, std::move(pop), false, animated);
    }
    void OpenInNewFlow(BoxedEnum layer, PopFunction pop = {}, bool animated = false) {
        OpenInternal(layer, std::move(pop), true, animated);
    }
    /// Takes the place of the current flow's screen of that layer.
    void ReplaceInFlow(BoxedEnum layer, PopFunction pop = {}, bool animated = false);
    void Replace(BoxedEnum layer, PopFunction pop = {}) { ReplaceInFlow(layer, std::move(pop)); }
    /// Also closes every screen above it.
    virtual void Close();
    void CloseOnlyThisScreenAndNotOtherScreensFromStack();
    virtual void OnAnimationEnd();

    void SetPopFunction(PopFunction pop) { _pop = std::move(pop); }
    void ClearPop() { _pop = {}; }
    bool TryPop() const { return !_pop || _pop(); }

    const ReadOnlyReactiveProperty<AnimationType>& Animation();
    const ReadOnlyReactiveProperty<bool>& IsInStack();
    /// These two are true during an animation, and change at the end of the frame; so does their first value come.
    const ReadOnlyReactiveProperty<bool>& IsVisible();
    const ReadOnlyReactiveProperty<bool>& IsForeground();
    bool IsCurrentlyInAnimation() { return Animation().Value() != AnimationType::Idle; }
    /// What IsVisible turns to at the end of this frame, as the stack stands now.
    bool ShowsNow() { return IsCurrentlyInAnimation() || IsUncovered(); }

protected:
    virtual void OpenInternal(BoxedEnum layer, PopFunction pop, bool isNewFlow, bool animated);
    /// The sources of the properties. Each is asked for once.
    virtual Observable<AnimationType> ObserveAnimation();
    virtual Observable<bool> ObserveIsInStack();
    virtual Observable<bool> ObserveIsVisible();
    /// In the stack, with nothing above it that hides it. Its visibility follows this at the end of each frame.
    virtual bool IsUncovered() const;

private:
    Observable<bool> EvaluateAtEndOfFrame(bool (ScreenElement::*whenStill)() const);
    bool IsOnTop() const;

    Ref<ScreenStack> _stack;
    PopFunction _pop;
    std::optional<ReadOnlyReactiveProperty<AnimationType>> _animation;
    std::optional<ReadOnlyReactiveProperty<bool>> _isInStack, _isVisible, _isForeground;
};

/// What several screens share, such as their backdrop: it is open, visible and animated whenever one of them is.
/// It cannot be opened itself.
class CompositeScreenElement final : public ScreenElement {
    REFLECTED(CompositeScreenElement, ScreenElement);

public:
    const std::vector<Ref<ScreenElement>>& ScreenElements() const { return _screenElements; }
    /// Takes in one more, if it has not got it yet; from then on it counts as the others do.
    void Add(const Ref<ScreenElement>& member);
    std::vector<Ref<ScreenElement>> GetOpenScreenElements() const;
    void Close() override;

private:
    void OpenInternal(BoxedEnum layer, PopFunction pop, bool isNewFlow, bool animated) override;
    Observable<AnimationType> ObserveAnimation() override;
    Observable<bool> ObserveIsInStack() override;
    Observable<bool> ObserveIsVisible() override;
    Observable<bool> AnyMember(const ReadOnlyReactiveProperty<bool>& (ScreenElement::*property)()) const;
    void Mirror(const PendingAnimation& pending);

    std::vector<Ref<ScreenElement>> _screenElements;
    Subject<> _added;
};

}  // namespace paxhaven
