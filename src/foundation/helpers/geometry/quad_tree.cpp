/*
 * Sorts rectangles into quarters within quarters, so that a search can pass over whole regions.
 * One node holds each entry: insertion goes down from the root until no child takes the rectangle
 * in. A leaf that overflows makes four children and puts its entries through the same insertion
 * again. Searches and drawing then walk down from the root, through each node's own entries and on
 * to its children.
 */
#include "foundation/helpers/geometry/quad_tree.h"

#include "foundation/helpers/geometry/rect_utils.h"

namespace paxhaven {

void QuadTreeNode::InsertObject(std::size_t item, Rect worldBounds) {
    // One that reaches outside the tree stays at the root, where every search sees it: a child that it leans towards
    // need not touch the area searched.
    const bool inside = worldBounds.x >= _bounds.x && worldBounds.y >= _bounds.y &&
                        worldBounds.Max().x <= _bounds.Max().x && worldBounds.Max().y <= _bounds.Max().y;
    if (const int child = IsSplit() && inside ? GetChildIndex(worldBounds) : -1; child >= 0) {
        _nodes[child].InsertObject(item, worldBounds);
        return;
    }
    _objects.push_back({item, worldBounds});
    if (!IsSplit() && std::ssize(_objects) > _config.MaxObjects && _level < _config.MaxLevel) Split();
}

void QuadTreeNode::Split() {
    const Vector2 half = _bounds.Size() / 2.0F;
    // The order must match the numbers from GetChildIndex: 0 is right and low, 1 left and low, 2
    // left and high, 3 right and high.
    for (const Vector2& cell : {Vector2(1, 0), Vector2(0, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Vector2 corner = _bounds.Min() + cell * half;
        _nodes.emplace_back(_level + 1, Rect{corner.x, corner.y, half.x, half.y}, _config);
    }
    // The list is emptied first and the children exist by now, so an entry moves into a child or,
    // if it crosses a middle line, comes back here without splitting this node again.
    for (const QuadTreeObject& object : std::exchange(_objects, {})) InsertObject(object.Item, object.WorldBounds);
}

int QuadTreeNode::GetChildIndex(Rect rect) const {
    const Vector2 middle = _bounds.Center();
    const bool left = rect.Max().x < middle.x;
    const bool right = rect.x > middle.x;
    const bool low = rect.y < middle.y;
    const bool high = rect.Max().y > middle.y;
    // In bounds from 0 to 100, an x range of 40 to 60 is neither left nor right, while a y range
    // of 40 to 60 is both low and high. Either way the flags are equal and no single child can
    // take it.
    if (left == right || low == high) return -1;
    if (left) return low ? 1 : 2;
    return low ? 0 : 3;
}

void QuadTreeNode::Search(std::vector<std::size_t>& found, Rect area) const {
    for (const QuadTreeObject& object : _objects) {
        if (RectUtils::Collides(object.WorldBounds, area)) found.push_back(object.Item);
    }
    for (const QuadTreeNode& node : _nodes) {
        if (RectUtils::Collides(node._bounds, area)) node.Search(found, area);
    }
}

void QuadTreeNode::DrawGizmosInScene3D(const GizmosUtils::DrawLine& drawLine) const {
    GizmosUtils::DrawGroundRect(drawLine, _bounds, {0, 0, 1, 1});
    for (const QuadTreeObject& object : _objects)
        GizmosUtils::DrawGroundRect(drawLine, object.WorldBounds, {1, 0, 0, 1});
    for (const QuadTreeNode& node : _nodes) node.DrawGizmosInScene3D(drawLine);
}

}  // namespace paxhaven
