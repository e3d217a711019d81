#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "foundation/helpers/geometry/gizmos_utils.h"

namespace paxhaven {

class IQuadTreeItem {
public:
    virtual ~IQuadTreeItem() = default;
    /// On the ground plane: the rectangle's y is the world's z.
    virtual Rect ComputeWorldBounds() const = 0;
};

struct QuadTreeConfig {
    static constexpr int DefaultMaxLevel = 5;
    static constexpr int DefaultMaxObjects = 10;

    /// Nodes of this depth never split.
    int MaxLevel = DefaultMaxLevel;
    /// A node splits when it gets more entries than this.
    int MaxObjects = DefaultMaxObjects;
};

/// The untyped tree behind QuadTree. Its items are positions in the owner's list.
class QuadTreeNode {
public:
    QuadTreeNode(int level, Rect bounds, QuadTreeConfig config) : _level(level), _bounds(bounds), _config(config) {}

    bool IsSplit() const { return !_nodes.empty(); }
    void InsertObject(std::size_t item, Rect worldBounds);
    void Search(std::vector<std::size_t>& found, Rect area) const;
    void DrawGizmosInScene3D(const GizmosUtils::DrawLine& drawLine) const;

private:
    struct QuadTreeObject {
        std::size_t Item;
        Rect WorldBounds;
    };

    void Split();
    /// -1 when the rectangle does not lie within one child.
    int GetChildIndex(Rect rect) const;

    int _level;
    Rect _bounds;
    QuadTreeConfig _config;
    std::vector<QuadTreeNode> _nodes;
    std::vector<QuadTreeObject> _objects;
};

/// An insert-only index of rectangles on the ground. An item that its bounds do not cover stays at the root.
template <class Item>
class QuadTree {
public:
    explicit QuadTree(Rect worldBounds, QuadTreeConfig config = {}) : _root(0, worldBounds, config) {}

    /// For a pointer to an IQuadTreeItem. Its bounds are taken now and never again.
    void Insert(const Item& item) { Insert(item, item->ComputeWorldBounds()); }
    void Insert(Item item, Rect worldBounds) {
        _items.push_back(std::move(item));
        _root.InsertObject(_items.size() - 1, worldBounds);
    }

    /// The items whose bounds collide with `area` (see RectUtils::Collides), those nearest the root first.
    std::vector<Item> Search(Rect area) const {
        std::vector<std::size_t> positions;
        _root.Search(positions, area);
        std::vector<Item> found;
        found.reserve(positions.size());
        for (const std::size_t position : positions) found.push_back(_items[position]);
        return found;
    }

    bool IsSplit() const { return _root.IsSplit(); }
    /// Outlines the nodes in blue and the items in red.
    void DrawGizmosInScene3D(const GizmosUtils::DrawLine& drawLine) const { _root.DrawGizmosInScene3D(drawLine); }

private:
    QuadTreeNode _root;
    std::vector<Item> _items;
};

}  // namespace paxhaven
