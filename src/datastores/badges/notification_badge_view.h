#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class NotificationBadgeElement;
class Text;

/// A component beside a NotificationBadgeView that words its number, such as "9+".
class INotificationBadgeFormatter {
public:
    virtual std::string FormatCount(int count) const = 0;

protected:
    ~INotificationBadgeFormatter() = default;
};

/// Shows a badge and its number while a count is above 0.
class NotificationBadgeView final : public Behaviour {
    REFLECTED(NotificationBadgeView, Behaviour);

public:
    /// The last two need a tree element, and take their paths from the nearest holder on this object or above it.
    NESTED_ENUM(ListeningField, CumulativeCount, ItemPath, MultipleItemPath);

    /// Keeps its last value while the view is disabled.
    const ReadOnlyReactiveProperty<bool>& IsVisible() const { return _isVisible; }
    bool HasTextSet() const { return static_cast<bool>(_text); }

private:
    void OnEnable() override;
    void CheckContent(ContentCheck& check) const override;

    Observable<int> ObserveCountChange() const;
    Observable<int> ObserveItem() const;
    Observable<int> ObserveItemList() const;
    Observable<int> ObservePath(const std::string& path) const;
    Observable<int> ReportMissing(std::string_view holder) const;
    void Refresh(int count);
    std::string GetText(int count) const;

    Ref<NotificationBadgeElement> _element;
    Ref<Text> _text;
    Ref<SceneObject> _childView;
    ListeningField _listeningField = ListeningField::CumulativeCount;
    ReactiveProperty<bool> _isVisible;
};

}  // namespace paxhaven
