/*
 * Gathers the children of a group, combines what they ask for and gives them their sizes and
 * places, in a line or a grid. UiLayout finishes the width before it starts on the height: for
 * each axis it gathers the children, stores their wishes, has the group measure them and then
 * arrange them in the room inside its padding. A row depends on that order, as the break chosen
 * with the width decides its height. Groups told of a change wait in a shared list until the next
 * layout looks at their children.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/core/statics.h"
#include "engine/scene/active_self.h"

namespace paxhaven {
namespace {

/// Keeps rounding from costing a grid its last column.
constexpr float kTolerance = 0.01F;

/// The enabled groups that a child has told of a change since the last layout.
Static<std::vector<LayoutGroup*>> toldGroups;

}  // namespace

REFLECT(LayoutGroup, _padding, _align, _reversed);
REFLECT(LineLayoutGroup, _spacing, OPTIONAL(_breakBefore));
REFLECT(LayoutRow);
REFLECT(LayoutColumn);
REFLECT(LayoutGrid, _cellSize, _spacing, _columns, _rows);

void LayoutGroup::OnEnable() {
    // A static initializer runs once, so the first group enabled registers the listener for all.
    static const bool kListening = (SetActiveSelfListener(&UiLayout::OnMembershipChanged), true);
    static_cast<void>(kListening);
    GetRectTransform().Parts().layout = this;
    UiLayout::MarkDirty(GetRectTransform());
}

void LayoutGroup::OnDisable() {
    GetRectTransform().Parts().layout = nullptr;
    // The list holds bare pointers, so a disabled group must leave it. The flag saves searching
    // for one that is not listed.
    if (std::exchange(_mayHaveChanged, false)) std::erase(*toldGroups, this);
    // The group is already unhooked here, so this asks for a layout only where a parent group, a
    // rule or a fit still needs one.
    UiLayout::MarkDirty(GetRectTransform());
}

void LayoutGroup::ChildrenMayHaveChanged() {
    // The flag keeps a group from being listed twice, however many of its children change.
    if (!std::exchange(_mayHaveChanged, true)) toldGroups->push_back(this);
}

void LayoutGroup::MarkChangedGroups() {
    for (LayoutGroup* group : std::exchange(*toldGroups, {})) {
        group->_mayHaveChanged = false;
        group->GatherChildren();
    }
}

// Overwrites the old list in place and compares as it goes, so a child hidden and shown again
// between layouts causes no new one.
void LayoutGroup::GatherChildren() {
    const std::vector<SceneObject*>& objects = GetSceneObject().Children();
    std::size_t count = 0;
    bool changed = false;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const SceneObject* object = objects[_reversed ? objects.size() - 1 - i : i];
        RectTransform* child = object->ActiveSelf() ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
        if (!child || child->IgnoresLayout()) continue;
        if (count == _children.size()) _children.emplace_back();
        if (_children[count].Get() != child) {
            _children[count] = child;
            changed = true;
        }
        ++count;
    }
    // Compared before the resize: when only the last children have gone, the length alone tells.
    if (changed || count != _children.size()) UiLayout::MarkDirty(GetRectTransform());
    _children.resize(count);
}

float LayoutGroup::Lead(int axis, float spare) const {
    // Anchors count upwards but the lead counts down from the top, hence the flip. A negative
    // spare gives a negative lead: centred children that need 40 too much start 20 before the
    // room.
    return spare * (axis == 0 ? _align.min.x : 1 - _align.max.y);
}

LayoutSize LayoutGroup::WishOf(const Ref<RectTransform>& child, int axis) {
    return child ? UiLayout::MeasuredChild(*child, axis) : LayoutSize();
}

void LayoutGroup::PlaceChild(const Ref<RectTransform>& child, int axis, float inset, float size) const {
    if (!child) return;
    const Insets& margin = child->Margin();
    const float lead = axis == 0 ? _padding.left + margin.left : _padding.top + margin.top;
    // With a size of 100 and margins of 10 and 5, the child starts 10 further in and gets 85.
    child->Drive(axis, inset + lead, std::max(size - margin.Total()[axis], 0.0F));
}

float LineLayoutGroup::Gaps(std::size_t count) const {
    // The count is unsigned, so for an empty line the subtraction would wrap round.
    return count > 0 ? _spacing * static_cast<float>(count - 1) : 0;
}

std::size_t LineLayoutGroup::BreakPlace() const {
    if (_axis != 0 || !_breakBefore) return 0;
    const auto at = std::ranges::find_if(
        Children(), [&](const Ref<RectTransform>& child) { return child.Get() == _breakBefore.Get(); });
    // A child that is already first also gives 0, as nothing would stay on the line above it.
    return at == Children().end() ? 0 : static_cast<std::size_t>(at - Children().begin());
}

LayoutSize LineLayoutGroup::Across(std::size_t begin, std::size_t end) const {
    LayoutSize size;
    for (std::size_t i = begin; i < std::min(end, Children().size()); ++i) {
        const LayoutSize wish = WishOf(Children()[i], 1 - _axis);
        size = {std::max(size.min, wish.min), std::max(size.preferred, wish.preferred)};
    }
    return size;
}

void LineLayoutGroup::GatherWishes(int axis) {
    _wishes.clear();
    for (const Ref<RectTransform>& child : Children()) {
        LayoutSize& wish = _wishes.emplace_back(WishOf(child, axis));
        // In a line that stretches, a child with neither a weight nor a size of its own gets
        // weight 1, to share the spare room.
        if (Stretches(axis) && wish.grow == 0 && child && !UiLayout::HasOwnSize(*child, axis)) wish.grow = 1;
    }
}

LayoutSize LineLayoutGroup::MeasureChildren(int axis) {
    GatherWishes(axis);
    const std::size_t count = _wishes.size();
    if (axis == _axis) {
        const LayoutSize size = SumOf(_wishes);
        LayoutSize line{size.min + Gaps(count), size.preferred + Gaps(count)};
        // Broken, the row may be as narrow as the longer of its two lines.
        if (const std::size_t at = BreakPlace()) {
            const std::span<const LayoutSize> wishes(_wishes);
            // Minimums of 100, 60 and 80 with spacing 10 and a break before the third give lines
            // of 170 and 80, so 170 instead of 260.
            line.min =
                std::max(SumOf(wishes.first(at)).min + Gaps(at), SumOf(wishes.subspan(at)).min + Gaps(count - at));
        }
        return line;
    }
    // The break dates from the last arranging of the width. If it now lies beyond the list, one
    // line is measured.
    if (_breakAt == 0 || _breakAt >= count) return Across(0, count);
    const LayoutSize first = Across(0, _breakAt), second = Across(_breakAt, count);
    return {first.min + _spacing + second.min, first.preferred + _spacing + second.preferred};
}

void LineLayoutGroup::ArrangeChildren(int axis, float room) {
    if (axis != _axis) return ArrangeAcross(axis, room);
    GatherWishes(axis);
    const std::size_t count = _wishes.size();
    _sizes.resize(count);
    // Widths are settled before heights, so the heights measured next know whether the row has broken.
    const std::size_t at = BreakPlace();
    // The tolerance keeps a row that gets just its preferred width from breaking through rounding:
    // at 170 preferred, 169.995 stays whole and 150 breaks.
    _breakAt = at > 0 && room + kTolerance < SumOf(_wishes).preferred + Gaps(count) ? at : 0;
    if (_breakAt == 0) return ArrangeAlong(axis, 0, count, room, false);
    ArrangeAlong(axis, 0, _breakAt, room, false);
    ArrangeAlong(axis, _breakAt, count, room, true);
}

void LineLayoutGroup::ArrangeAlong(int axis, std::size_t begin, std::size_t end, float room, bool atEnd) {
    const std::span<const LayoutSize> wishes = std::span<const LayoutSize>(_wishes).subspan(begin, end - begin);
    const std::span<float> sizes = std::span<float>(_sizes).subspan(begin, end - begin);
    const float gaps = Gaps(end - begin);
    ShareRoom(wishes, room - gaps, sizes);
    const float spare = room - gaps - std::accumulate(sizes.begin(), sizes.end(), 0.0F);
    // A second line too long for the room starts at the left edge and runs over at its end.
    float inset = atEnd ? std::max(spare, 0.0F) : Lead(axis, spare);
    // The length is read again on each turn, so a list that shrinks during placing is not read
    // past its end.
    for (std::size_t i = begin; i < std::min(end, Children().size()); ++i) {
        PlaceChild(Children()[i], axis, inset, _sizes[i]);
        inset += _sizes[i] + _spacing;
    }
}

void LineLayoutGroup::ArrangeAcross(int axis, float room) {
    const std::size_t count = Children().size();
    if (_breakAt == 0 || _breakAt >= count) return ArrangeAcross(axis, 0, count, 0, room);
    // Two lines, each as high as its highest child, the one under the other, placed together as the row aligns.
    const float first = Across(0, _breakAt).preferred, second = Across(_breakAt, count).preferred;
    const float spare = room - first - _spacing - second;
    // Stretched, the pair is centred: lines of 40 and 20 with spacing 10 in a room of 100 start at
    // 15 and 65.
    const float inset = Stretches(axis) ? spare / 2 : Lead(axis, spare);
    ArrangeAcross(axis, 0, _breakAt, inset, first);
    ArrangeAcross(axis, _breakAt, count, inset + first + _spacing, second);
}

void LineLayoutGroup::ArrangeAcross(int axis, std::size_t begin, std::size_t end, float inset, float room) {
    for (std::size_t i = begin; i < std::min(end, Children().size()); ++i) {
        const Ref<RectTransform>& child = Children()[i];
        if (!child) continue;
        const LayoutSize wish = WishOf(child, axis);
        // A divider or a bar has no content to take a size from.
        const bool isEmpty = wish.preferred == child->Margin().Total()[axis];
        // Wishes include the margins, so one equal to them means no content. A size of its own
        // still keeps such a child from filling.
        const bool fills = (Stretches(axis) || isEmpty) && !UiLayout::HasOwnSize(*child, axis);
        // A minimum of 30 and a preferred 80 give 50 in a room of 50, but 30 in a room of 20,
        // running over.
        const float size = fills ? room : std::max(wish.min, std::min(wish.preferred, room));
        const float lead = Stretches(axis) ? (room - size) / 2 : Lead(axis, room - size);
        PlaceChild(child, axis, inset + lead, size);
    }
}

Vector2Int LayoutGrid::Counts() const {
    const int cells = static_cast<int>(Children().size());
    // Rounds up: 7 cells in lines of 3 need 3 lines.
    const auto linesOf = [&](int length) { return (cells + length - 1) / length; };
    if (_rows > 0) return {linesOf(_rows), _rows};
    // The last column needs no gap after it, so one gap is added before dividing: 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3.
    const float room = GetRectTransform().Size().x - Padding().Total().x + _spacing.x + kTolerance;
    // At least 1, even where no cell fits, since linesOf divides by it.
    const int fitting = std::clamp(FloorToInt(room / (_cellSize.x + _spacing.x)), 1, 1 << 16);
    const int columns = _columns > 0 ? _columns : fitting;
    return {columns, linesOf(columns)};
}

float LayoutGrid::Extent(int axis, int count) const {
    return count > 0 ? static_cast<float>(count) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

LayoutSize LayoutGrid::MeasureChildren(int axis) {
    const int cells = static_cast<int>(Children().size());
    // The width is still open here, so the count of fitting columns means nothing yet: the grid
    // can do with one column and prefers one row of all cells.
    if (axis == 0 && _columns <= 0 && _rows <= 0) return {Extent(0, std::min(cells, 1)), Extent(0, cells)};
    const float extent = Extent(axis, std::min(Counts()[axis], cells));
    return {extent, extent};
}

void LayoutGrid::ArrangeChildren(int axis, float room) {
    const Vector2Int counts = Counts();
    const int used = std::min(counts[axis], static_cast<int>(Children().size()));
    const float gap = _spacing[axis];
    // Divides by all the columns, not by the cells present: 350 with gaps of 10 and 3 columns
    // gives 110 each, even for two cells.
    const float cell = Stretches(axis) ? (room + gap) / static_cast<float>(counts[axis]) - gap : _cellSize[axis];
    const float lead = Lead(axis, room - Extent(axis, used));
    for (int i = 0; i < std::ssize(Children()); ++i) {
        // With 2 rows, cell 3 goes to column 1, row 1; with 3 columns, cell 4 does.
        const Vector2Int place = _rows > 0 ? Vector2Int(i / _rows, i % _rows) : Vector2Int(i % counts.x, i / counts.x);
        PlaceChild(Children()[i], axis, lead + static_cast<float>(place[axis]) * (cell + gap), cell);
    }
}

}  // namespace paxhaven
