#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Image;
class Passenger;
class RectTransform;
class Text;
class Toggle;
struct PaxSatisfactionEventInfo;

/// A drawer beside the passenger popup, pulled out by its toggle. It slides to its open place, with its holder shown
/// and the toggle's feedback lit, and back to where it was authored once closed.
class UIPopupPaxThoughtPanel final : public Behaviour {
    REFLECTED(UIPopupPaxThoughtPanel, Behaviour);

public:
    void ToggleThoughtPanel(bool on);
    /// Switches its toggle off, which closes the drawer.
    void CloseThoughtPanel();
    /// What the drawer holds is authored, the same for every passenger: a passenger leaves it as it is.
    void UpdateThoughts(const Ref<Passenger>& passenger);
    bool IsOpened() const { return _isOpened; }

private:
    void OnCreate() override;

    Ref<RectTransform> panelRectTransform;
    Ref<SceneObject> thoughtsHolder;
    Ref<Toggle> panelToggle;
    Ref<Image> toggleFeedbackImage;
    bool _isOpened = false;
    Vector2 _initialPanelLocalPosition;
};

/// One line of the drawer: a picture and its words, both authored.
class UIPopupPaxThoughtPanelItem final : public Behaviour {
    REFLECTED(UIPopupPaxThoughtPanelItem, Behaviour);

public:
    /// The line keeps its authored picture and words.
    void SetContent(const PaxSatisfactionEventInfo& info);

private:
    Ref<Image> thoughtImage;
    Ref<Text> thoughtText;
};

}  // namespace paxhaven
