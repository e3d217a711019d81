#pragma once

#include "engine/scene/behaviour.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

class Canvas;
class CanvasGroup;

struct IScreenDisplayer {
    virtual ~IScreenDisplayer() = default;
    virtual Ref<ScreenElement> Element() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Shows a screen while its element is visible: by its canvas and its group or, with neither, by its object.
class ScreenDisplayer : public Behaviour, public IScreenDisplayer {
    REFLECTED(ScreenDisplayer, Behaviour);

public:
    Ref<ScreenElement> Element() const override { return _element; }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    /// For a close button in a prefab.
    void Close() { _element->Close(); }

protected:
    void OnCreate() override;

private:
    void SetShown(bool shown);

    Ref<ScreenElement> _element;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    /// Hidden also while that one shows: a screen whose layer leaves this one visible on the stack, but which covers
    /// it all the same, as a window over the planet hub's list of airports.
    Ref<ScreenElement> _hiddenWhileShown;
};

class OpenScreenElementOnAwakeBase : public Behaviour {
    REFLECTED(OpenScreenElementOnAwakeBase, Behaviour);

protected:
    virtual BoxedEnum Layer() const = 0;
    void OnCreate() override { _screenElement->Open(Layer()); }

private:
    Ref<ScreenElement> _screenElement;
};

class CloseScreenElementOnDestroy final : public Behaviour {
    REFLECTED(CloseScreenElementOnDestroy, Behaviour);

    void OnDestroy() override { _screenElement->Close(); }

    Ref<ScreenElement> _screenElement;
};

}  // namespace paxhaven
