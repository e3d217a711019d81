/*
 * Turns one of three count sources into a badge's visibility and text. The chosen stream is the
 * element's whole count, the count of one path, or the sum over several paths, where the paths
 * come from a holder in the parents. When the holder gives a new path or list, the earlier
 * subscription is replaced, so numbers of the old item no longer arrive. Every count ends in
 * Refresh.
 */
#include "datastores/badges/notification_badge_view.h"

#include "datastores/badges/configuration.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/badges/path_holders.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(NotificationBadgeView, _element, OPTIONAL(_text), _childView, _listeningField);

void NotificationBadgeView::OnEnable() {
    // Bound to the time the view is enabled: each enabling looks up the holder again and
    // subscribes anew.
    ObserveCountChange().Subscribe([this](int count) { Refresh(count); }).AddToOnDisable(this);
}

void NotificationBadgeView::CheckContent(ContentCheck& check) const {
    // ObservePath casts the element to a tree element, so the two path modes cannot work with
    // another kind.
    check.Require(_listeningField == ListeningField::CumulativeCount || _element.Is<NotificationBadgeTreeElement>(),
                  "a badge that follows paths needs a tree element");
}

Observable<int> NotificationBadgeView::ObserveCountChange() const {
    switch (_listeningField) {
        case ListeningField::CumulativeCount: return _element->Count();
        case ListeningField::ItemPath: return ObserveItem();
        case ListeningField::MultipleItemPath: return ObserveItemList();
    }
    // Reached only by a value outside the enum, since each named case returns.
    throw std::invalid_argument("Unknown listening field.");
}

Observable<int> NotificationBadgeView::ObserveItem() const {
    const auto holder = GetComponentInParent<INotificationBadgePathHolder>();
    if (!holder) return ReportMissing("INotificationBadgePathHolder");
    return holder->BadgePath().SelectSwitch([this](const std::optional<std::string>& path) {
        // While the path is unknown the badge counts 0 and stays hidden. An empty path is a known
        // one and follows the whole tree.
        return path ? ObservePath(*path) : Observable<int>::Return(0);
    });
}

Observable<int> NotificationBadgeView::ObserveItemList() const {
    const auto holder = GetComponentInParent<INotificationBadgePathListHolder>();
    if (!holder) return ReportMissing("INotificationBadgePathListHolder");
    return holder->PathList().SelectSwitch([this](const std::vector<std::string>& paths) {
        std::vector<Observable<int>> counts;
        for (const std::string& path : paths) counts.push_back(ObservePath(path));
        return badges::ObserveSum(counts);
    });
}

Observable<int> NotificationBadgeView::ObservePath(const std::string& path) const {
    // The tree says nothing for a path without leaves. The leading 0 gives such a path a count,
    // and clears the number of the previous path after a switch.
    return _element.As<NotificationBadgeTreeElement>()->ObserveNotificationValueChange(path).StartWith(0);
}

Observable<int> NotificationBadgeView::ReportMissing(std::string_view holder) const {
    badges::Logs::Components.Error().Context(this).Write("No {} found for the notification : {}", holder,
                                                         GetSceneObject().Name());
    // A missing holder is logged and then treated as a count of 0, so the badge hides.
    return Observable<int>::Return(0);
}

void NotificationBadgeView::Refresh(int count) {
    _isVisible.SetValue(count > 0);
    _childView->SetActive(count > 0);
    // The text is set for hidden badges too, so a formatter must also cope with 0.
    if (_text) _text->SetText(GetText(count));
}

std::string NotificationBadgeView::GetText(int count) const {
    // Looked up at each refresh, so a formatter added later is used from the next count on.
    const auto formatter = GetComponent<INotificationBadgeFormatter>();
    return formatter ? formatter->FormatCount(count) : std::to_string(count);
}

}  // namespace paxhaven
