#pragma once

#include "engine/assets/asset.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Material;
class Sprite;

/// Whether a row shows grey shapes in place of its content.
class SkeletonStatus {
public:
    const ReadOnlyReactiveProperty<bool>& IsVisible() const { return _isVisible; }
    void SetVisible(bool visible) { _isVisible.SetValue(visible); }

private:
    ReactiveProperty<bool> _isVisible;
};

class SkeletonElementConfig final : public Asset {
    REFLECTED(SkeletonElementConfig, Asset);
    friend class SkeletonElementView;

    Color _color;
    Ref<Material> _material;
};

class SkeletonSpriteConfig final : public Asset {
    REFLECTED(SkeletonSpriteConfig, Asset);
    friend class SkeletonElementView;

    Ref<Sprite> _sprite;
    bool _preserveAspect = false;
};

/// Marks a widget that a placeholder covers.
class SkeletonElementView final : public UiBehaviour {
    REFLECTED(SkeletonElementView, UiBehaviour);

public:
    int SortingOrder() const { return _sortingOrder; }
    /// It lies where the widget is now, but belongs to the layer.
    void CreateSkeletonElement(const Ref<SceneObject>& layer) const;

private:
    int _sortingOrder = 0;
    Ref<SkeletonElementConfig> _config;
    Insets _padding;
    Ref<SkeletonSpriteConfig> _spriteConfig;
    /// Of its sprite's pixels per unit of the interface.
    float _densityMultiplier = 1;
};

/// Covers the marked widgets below it while its status is visible.
class SkeletonRootView final : public UiBehaviour {
    REFLECTED(SkeletonRootView, UiBehaviour);

public:
    SkeletonStatus& Status() { return _status; }

private:
    void OnStart() override;
    /// One layer for each sorting order, each inside the last. Gives the outermost, if there is any.
    Ref<SceneObject> CreateSkeleton();

    SkeletonStatus _status;
    Ref<SceneObject> _skeleton;
};

}  // namespace paxhaven
