#pragma once

#include <unordered_map>
#include <vector>

#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class UIElement;
class UIWorldItemIdentifier;

namespace WorldItemLoans {

/// An active element of that pool. When it ends by itself it calls `giveBack`, or else returns to the pool directly.
Ref<UIElement> Take(const Ref<UIWorldItemIdentifier>& identifier, Action giveBack = {});
/// Deactivates and resets it first.
void GiveBack(const Ref<UIElement>& element);

}  // namespace WorldItemLoans

/// Base of the singleton that keeps at most one pooled element of a kind over each object.
template <class TSelf, class TKey>
class UIWorldItemController : public BehaviourSingleton<TSelf> {
public:
    /// Does nothing for an object that has no element. The object may be destroyed already.
    void Remove(const TKey& key) {
        if (const auto loan = _items.extract(key)) WorldItemLoans::GiveBack(loan.mapped());
    }

protected:
    /// Empty when the object has none.
    template <class TElement>
    Ref<TElement> Find(const TKey& key) const {
        const auto loan = _items.find(key);
        return loan == _items.end() ? nullptr : loan->second.template As<TElement>();
    }

    /// For an object that has none. It is not visible yet.
    template <class TElement>
    Ref<TElement> Take(const TKey& key) {
        const Ref<UIElement> element = WorldItemLoans::Take(_identifier, [this, key] { Remove(key); });
        _items.emplace(key, element);
        return element.As<TElement>();
    }

    /// Fills the object's element with SetContent, after taking and showing one if need be; or gives it back.
    template <class TElement, class... TContent>
    void Toggle(const TKey& key, bool enable, const TContent&... content) {
        if (!enable) return Remove(key);
        if (const Ref<TElement> shown = Find<TElement>(key)) return shown->SetContent(key, content...);
        const Ref<TElement> element = Take<TElement>(key);
        element->SetContent(key, content...);
        element->SetVisible(true);
    }

    /// The same, but an object that has its element already keeps it as it is.
    template <class TElement>
    void ToggleOnce(const TKey& key, bool enable) {
        if (!enable) return Remove(key);
        if (Find<TElement>(key)) return;
        const Ref<TElement> element = Take<TElement>(key);
        element->SetContent(key);
        element->SetVisible(true);
    }

    /// Those of its elements that are of that kind.
    template <class TElement>
    std::vector<TElement*> ElementsOf() const {
        std::vector<TElement*> elements;
        for (const auto& [key, item] : _items) {
            if (const Ref<TElement> element = item.template As<TElement>()) elements.push_back(element.Get());
        }
        return elements;
    }

    void RemoveAll() {
        for (const auto& [key, element] : std::exchange(_items, {})) WorldItemLoans::GiveBack(element);
    }

    Ref<UIWorldItemIdentifier> _identifier;
    std::unordered_map<TKey, Ref<UIElement>> _items;
};

}  // namespace paxhaven
