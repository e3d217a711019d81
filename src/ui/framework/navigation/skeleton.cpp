/*
 * Covers marked widgets with placeholder images for as long as the status is visible. The root
 * listens to its status, and on each value drops the old shapes and, if visible, builds new ones
 * from the current layout. It sorts the marked widgets and makes the layers, and each widget then
 * adds its own image to the layer it is given.
 */
#include "ui/framework/navigation/skeleton.h"

#include <algorithm>

#include "engine/art/sprite.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/ui_layout.h"

namespace paxhaven {

REFLECT(SkeletonElementConfig, _color, OPTIONAL(_material));
REFLECT(SkeletonSpriteConfig, _sprite, _preserveAspect);
REFLECT(SkeletonElementView, _sortingOrder, _config, _padding, OPTIONAL(_spriteConfig), OPTIONAL(_densityMultiplier));
REFLECT(SkeletonRootView);

void SkeletonElementView::CreateSkeletonElement(const Ref<SceneObject>& layer) const {
    const Ref<Image> image = SceneObject::Create("[Skeleton] " + GetSceneObject().Name(), layer)->AddComponent<Image>();
    RectTransform& rect = image->GetRectTransform();
    // Padding on one side also moves the centre: a width of 100 with 10 off the left leaves 90,
    // centred 5 further right.
    const Rect covered = _padding.Shrink(GetRectTransform().GetRect());
    rect.SetSize(covered.Size());
    // Goes through world space, because the image's parent is the layer and not the widget.
    rect.SetPosition(GetTransform().TransformPoint({covered.Center(), 0}));
    image->SetColor(_config->_color);
    image->SetMaterial(_config->_material);
    if (!_spriteConfig) return;
    image->SetSprite(_spriteConfig->_sprite);
    image->SetPreserveAspect(_spriteConfig->_preserveAspect);
    image->SetDensityMultiplier(_densityMultiplier);
}

void SkeletonRootView::OnStart() {
    _status.IsVisible()
        .Subscribe([this](bool visible) {
            // The outermost object is enough to destroy, as the other layers are nested in it.
            Destroy(_skeleton);
            _skeleton = visible ? CreateSkeleton() : nullptr;
        })
        .AddTo(this);
}

Ref<SceneObject> SkeletonRootView::CreateSkeleton() {
    // The shapes copy sizes and positions once, so the layout has to be up to date before they are
    // read.
    UiLayout::RebuildNow(this);
    auto elements = GetComponentsInChildren<SkeletonElementView>(Inactive::Include);
    // Stable, so that widgets of equal order keep the order in which they were found.
    std::ranges::stable_sort(elements, {}, [](const auto& element) { return element->SortingOrder(); });

    Ref<SceneObject> root, layer = &GetSceneObject();
    std::optional<int> order;
    for (const Ref<SkeletonElementView>& element : elements) {
        // The empty optional differs from any number, so the first widget makes a layer even at
        // order 0. Orders 0, 0, 2 give two layers, the second inside the first.
        if (order != element->SortingOrder()) {
            order = element->SortingOrder();
            layer = SceneObject::Create("[Skeleton] Layer " + std::to_string(*order), layer);
            RectTransform::Of(layer)->SetIgnoreLayout(true);
            if (!root) root = layer;
        }
        element->CreateSkeletonElement(layer);
    }
    return root;
}

}  // namespace paxhaven
