/*
 * Keeps an object the size of its first child, on one axis or both. OnStart and each change of the
 * children choose the child to follow, and its size changes then reach Apply through a filter that
 * drops equal sizes and echoes. With no children, it can take a default size instead.
 */
#include "engine/core/log.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

/// Takes the size of its first child.
class ApplySizeFromChildBehaviour final : public UiBehaviour {
    REFLECTED(ApplySizeFromChildBehaviour, UiBehaviour);

    NESTED_ENUM(Axis, Horizontal, Vertical, All);

    /// The two would fight it for its size.
    void OnCreate() override {
        DisableIfPresent<ContentSizeFitter>("ContentSizeFitter");
        DisableIfPresent<LayoutElement>("LayoutElement");
    }

    template <class T>
    void DisableIfPresent(std::string_view name) {
        const Ref<T> rival = GetComponent<T>();
        if (!rival) return;
        rival->SetEnabled(false);
        Log::Warning(fmt::format("ApplySizeFromChildBehaviour is not compatible with {} (Component disabled).", name));
    }

    void OnStart() override { OnChildrenChanged(); }

    void OnChildrenChanged() override {
        // Comes before the empty check, so that a child which is no longer first, or has left,
        // stops driving the size.
        _following.Dispose();
        if (GetSceneObject().ChildCount() == 0) {
            if (_defaultSizeNoChildEnable) Apply(_defaultSizeNoChild);
            return;
        }
        const Ref<RectTransform> child = RectTransform::Of(GetSceneObject().Children().front());
        _following = child->SizeChanged().Subscribe([this, child] {
            if (!_shouldSkip && Differs(child->SizeDelta())) Apply(child->SizeDelta());
        });
    }

    // Compares only the axis in use. For Horizontal, a child that grows from 100 by 50 to 100 by
    // 80 changes nothing.
    bool Differs(Vector2 size) const {
        const Vector2 own = GetRectTransform().SizeDelta();
        const bool x = !Approximately(own.x, size.x), y = !Approximately(own.y, size.y);
        return _axis == Axis::Horizontal ? x : _axis == Axis::Vertical ? y : x || y;
    }

    void Apply(Vector2 size) {
        // The resize may come back through the child. The pause is ours, since the child may not live to its end.
        _shouldSkip = true;
        TimerFrame(1, FramePhase::EndOfFrame).Subscribe([this] { _shouldSkip = false; }).AddTo(this);
        if (_axis == Axis::All) return GetRectTransform().SetSizeDelta(size);
        // Resizes the single axis alone and leaves the other to whatever else sets it.
        const int axis = _axis == Axis::Horizontal ? 0 : 1;
        GetRectTransform().SetSize(axis, size[axis]);
    }

    Axis _axis{};
    bool _defaultSizeNoChildEnable = false;
    // Passes through Apply too, so only the chosen axis takes it.
    Vector2 _defaultSizeNoChild{300};
    bool _shouldSkip = false;
    Subscription _following;
};
REFLECT(ApplySizeFromChildBehaviour, _axis, _defaultSizeNoChildEnable, _defaultSizeNoChild);

}  // namespace paxhaven
