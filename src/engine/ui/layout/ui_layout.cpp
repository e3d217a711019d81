#include "engine/ui/layout/ui_layout.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_group.h"

namespace paxhaven {
namespace {

/// Layouts that keep resizing each other go on in the next frame.
constexpr int kMostRounds = 32;

struct Work {
    std::vector<Ref<RectTransform>> pending;
    std::vector<Ref<RectTransform>> thisRound;
    /// Pending roots under a disabled canvas, which shows nothing of them: they are laid out once it is enabled, or
    /// over the frames once LayOutHiddenOverFrames has been called, first asked first laid out.
    std::vector<Ref<RectTransform>> hidden;
    bool hiddenOverFrames = false;
    const RectTransform* current = nullptr;
    /// The root that RebuildNow lays out whether or not it shows.
    const RectTransform* asked = nullptr;
    int rebuildCount = 0;
};
Static<Work> work;

/// The time of each frame spent on layouts that nothing shows yet, besides the one that runs over.
constexpr double kHiddenSecondsPerFrame = 0.001;

const FrameHook layOutHidden(FramePhase::EndOfFrame, [] {
    if (work->hiddenOverFrames) UiLayout::LayOutHidden(kHiddenSecondsPerFrame);
});

bool IsUnderDisabledCanvas(const RectTransform& rect) {
    for (const Canvas* canvas = Canvas::Of(rect); canvas; canvas = Canvas::Of(canvas->GetSceneObject().Parent()))
        if (!canvas->Enabled()) return true;
    return false;
}

}  // namespace

REFLECT(LayoutRule);

RectTransform& UiLayout::RootOf(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    return parent && parent->_parts.layout && !rect._ignoreLayout ? RootOf(*parent) : rect;
}

void UiLayout::MarkDirty(RectTransform& rect) {
    if (!rect.GetSceneObject().ActiveInHierarchy()) return;
    RectTransform& root = RootOf(rect);
    const bool hasLayout = root._parts.layout || !root._parts.rules.empty() || root._fits[0] || root._fits[1];
    if (hasLayout && !std::exchange(root._awaitsLayout, true)) work->pending.emplace_back(&root);
}

void UiLayout::OnResized(RectTransform& rect) {
    if (&RootOf(rect) != work->current) MarkDirty(rect);
}

void UiLayout::OnMembershipChanged(const SceneObject& object) {
    const RectTransform* parent = RectTransform::Of(object.Parent());
    if (LayoutGroup* group = parent ? parent->_parts.layout : nullptr) group->ChildrenMayHaveChanged();
}

void UiLayout::RebuildNow(SceneNode node) {
    RectTransform* rect = RectTransform::Of(node);
    if (rect) MarkDirty(*rect);
    const RectTransform* asked = std::exchange(work->asked, rect ? &RootOf(*rect) : nullptr);
    RebuildPending();
    work->asked = asked;
}

void UiLayout::OnCanvasesChanged() {
    std::vector<Ref<RectTransform>> shown;
    std::erase_if(work->hidden, [&shown](const Ref<RectTransform>& root) {
        if (root && IsUnderDisabledCanvas(*root)) return false;
        if (root) shown.push_back(root);
        return true;
    });
    for (const Ref<RectTransform>& root : shown) {
        root->_awaitsShowing = false;
        // At once, as if it had been laid out while it waited: what opens a window may read its layout, and a tap
        // may come, before the layout of the frame.
        if (work->current || root->_awaitsLayout || !root->GetSceneObject().ActiveInHierarchy() ||
            &RootOf(*root) != root.Get()) {
            MarkDirty(*root);
            continue;
        }
        work->current = root.Get();
        RunGuarded([&] { Rebuild(*root); }, "layout");
        work->current = nullptr;
    }
}

void UiLayout::RebuildPending() {
    // A listener may ask from within a layout. What it marked is done when that one has ended.
    if (work->current) return;
    for (int round = 0; round < kMostRounds; ++round) {
        LayoutGroup::MarkChangedGroups();
        if (work->pending.empty()) return;
        work->thisRound.swap(work->pending);
        for (const Ref<RectTransform>& rect : work->thisRound) {
            if (!rect) continue;
            rect->_awaitsLayout = false;
            if (!rect->GetSceneObject().ActiveInHierarchy()) continue;
            RectTransform& root = RootOf(*rect);
            if (root._awaitsLayout) continue;
            // Most windows wait under a disabled canvas from the start: their texts are not shaped before they open.
            if (&root != work->asked && IsUnderDisabledCanvas(root)) {
                if (!std::exchange(root._awaitsShowing, true)) work->hidden.emplace_back(&root);
                continue;
            }
            work->current = &root;
            RunGuarded([&] { Rebuild(root); }, "layout");
            work->current = nullptr;
        }
        work->thisRound.clear();
    }
}

void UiLayout::LayOutHiddenOverFrames() {
    work->hiddenOverFrames = true;
}

void UiLayout::LayOutHidden(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    // Taken out while they are laid out, as a layout's listeners may enable a canvas, which looks through the rest.
    std::vector<Ref<RectTransform>> waiting = std::exchange(work->hidden, {});
    std::size_t done = 0;
    while (done < waiting.size()) {
        const Ref<RectTransform> root = waiting[done++];
        if (!root) continue;
        root->_awaitsShowing = false;
        // One that has since become part of a larger layout, or gone inactive, is laid out with it, or when it is
        // active again.
        if (root->_awaitsLayout || !root->GetSceneObject().ActiveInHierarchy() || &RootOf(*root) != root.Get())
            continue;
        work->current = root.Get();
        RunGuarded([&] { Rebuild(*root); }, "layout");
        work->current = nullptr;
        if (Clock::now() >= until) break;
    }
    // Those not reached go on waiting, before any that came meanwhile.
    work->hidden.insert(work->hidden.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(done), waiting.end());
}

int UiLayout::RebuildCount() {
    return work->rebuildCount;
}

void UiLayout::Rebuild(RectTransform& root) {
    ++work->rebuildCount;
    for (int axis : {0, 1}) {
        const LayoutSize size = Measure(root, axis);
        if (root._fits[axis] && !root._anchors.Stretches(axis)) root.DriveSize(axis, size.preferred);
        for (std::size_t i = 0; i < root._parts.rules.size(); ++i) root._parts.rules[i]->Fit(axis, size);
        Arrange(root, axis);
    }
}

LayoutSize UiLayout::Measure(RectTransform& rect, int axis) {
    LayoutSize size;
    if (LayoutGroup* group = rect._parts.layout) {
        group->GatherChildren();
        for (const Ref<RectTransform>& child : group->_children) child->_measured[axis] = Wish(*child, axis);
        size = group->MeasureChildren(axis);
        size.min += group->_padding.Total()[axis];
        size.preferred += group->_padding.Total()[axis];
    } else if (rect._parts.graphic) {
        size = rect._parts.graphic->Measure(axis);
    }
    for (const LayoutRule* rule : rect._parts.rules) rule->Measure(axis, size);
    return size;
}

LayoutSize UiLayout::Wish(RectTransform& child, int axis) {
    const std::optional<float> own = child._placement.size[axis];
    // A group is measured in any case, for the sake of its children.
    LayoutSize size = own && !child._parts.layout ? LayoutSize() : Measure(child, axis);
    if (own) {
        size = {*own, *own};
        for (const LayoutRule* rule : child._parts.rules) rule->Measure(axis, size);
    }
    const float margins = child.Margin().Total()[axis];
    return {size.min + margins, size.preferred + margins, child._grow};
}

LayoutSize UiLayout::MeasuredChild(const RectTransform& child, int axis) {
    return child._measured[axis];
}

bool UiLayout::HasOwnSize(const RectTransform& child, int axis) {
    return child._placement.size[axis].has_value();
}

void UiLayout::Arrange(RectTransform& rect, int axis) {
    LayoutGroup* group = rect._parts.layout;
    if (!group) return;
    group->ArrangeChildren(axis, rect.Size()[axis] - group->_padding.Total()[axis]);
    for (std::size_t i = 0; i < group->_children.size(); ++i)
        if (RectTransform* child = group->_children[i].Get()) Arrange(*child, axis);
}

void LayoutRule::OnEnable() {
    GetRectTransform().Parts().rules.push_back(this);
    UiLayout::MarkDirty(GetRectTransform());
}

void LayoutRule::OnDisable() {
    std::erase(GetRectTransform().Parts().rules, this);
    UiLayout::MarkDirty(GetRectTransform());
}

}  // namespace paxhaven
