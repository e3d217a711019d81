#pragma once

#include <unordered_map>

#include "engine/assets/asset.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/core/pools/object_pool.h"

namespace paxhaven {

/// Names a pool. Its items and its controller refer to the same one.
class UIWorldItemIdentifier final : public Asset {
    REFLECTED(UIWorldItemIdentifier, Asset);
};

/// On the root of a pooled element.
class UIWorldItem final : public Component {
    REFLECTED(UIWorldItem, Component);

public:
    const Ref<UIWorldItemIdentifier>& Identifier() const { return _identifier; }
    /// Whether it takes touches, and so lies in front of those that do not.
    bool Interactable() const { return _interactable; }

    /// Set by whoever borrows it, and called by an element that ends by itself.
    Action GiveBack;

private:
    friend class UIWorldItemPooler;

    Ref<UIWorldItemIdentifier> _identifier;
    bool _interactable = false;
    bool _isStored = false;
};

struct UIWorldItemPoolInfo {
    REFLECTED(UIWorldItemPoolInfo);

public:
    const Ref<UIWorldItem>& Template() const { return _template; }
    /// Only sizes the store: nothing is built before it is asked for.
    int Min() const { return _min; }
    /// The most unused items that are kept.
    int Max() const { return _max; }

private:
    Ref<UIWorldItem> _template;
    int _min = 0;
    int _max = 1;
};

class UIWorldItemPooler final : public Component {
    REFLECTED(UIWorldItemPooler, Component);

public:
    using Pool = ObjectPool<Ref<UIWorldItem>>;

    /// The item is inactive. All three throw for an identifier that has no pool.
    Ref<UIWorldItem> GetNew(const Ref<UIWorldItemIdentifier>& identifier);
    /// Throws for an item that is in its pool already.
    void Release(const Ref<UIWorldItem>& item);
    Pool& GetPool(const Ref<UIWorldItemIdentifier>& identifier) { return _identifierToPools.at(identifier); }

private:
    void OnCreate() override;
    Ref<UIWorldItem> ConstructItem(const Ref<UIWorldItem>& itemTemplate) const;
    static void DestroyItem(const Ref<UIWorldItem>& item);

    std::vector<UIWorldItemPoolInfo> _poolInfo;
    Ref<Transform> _interactableParent, _nonInteractableParent;
    std::unordered_map<Ref<UIWorldItemIdentifier>, Pool> _identifierToPools;
};

class UIWorldItemManager final : public BehaviourSingleton<UIWorldItemManager> {
    REFLECTED(UIWorldItemManager, BehaviourSingleton);

public:
    UIWorldItemPooler& Pooler() const { return *_pooler; }

private:
    Ref<UIWorldItemPooler> _pooler;
};

}  // namespace paxhaven
