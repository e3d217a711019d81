/*
 * Holds back one operation in `_last` and widens it while the next one of the same kind touches
 * it, so the wrapped callback hears fewer and larger edits. An operation that can't be merged
 * sends the pending one on first, which keeps the order that the indexes depend on.
 */
#include "foundation/diff/list_update_callback.h"

#include <algorithm>
#include <utility>

namespace paxhaven {

void BatchingListUpdateCallback::OnInserted(int index, int count, int newIndex) {
    // Neighbours here need not be neighbours in the new list: an item may still be moved in between them.
    const bool before = index == _last.index && newIndex + count == _last.newIndex;
    const bool after = index == _last.index + _last.count && newIndex == _last.newIndex + _last.count;
    if (_last.type != Type::Add || !(before || after)) return Begin({Type::Add, index, count, newIndex});
    _last.count += count;
    // With {index 3, count 2, newIndex 5} pending, inserting 1 at 3 from newIndex 4 gives {3, 3,
    // 4}.
    _last.newIndex = std::min(_last.newIndex, newIndex);
}

void BatchingListUpdateCallback::OnRemoved(int index, int count) {
    // The new range is counted after the pending removal, so that gap must lie inside it or at its
    // edge: 1 removed at 4, then 2 at 2, becomes 3 at 2.
    if (_last.type != Type::Remove || _last.index < index || _last.index > index + count)
        return Begin({Type::Remove, index, count});
    _last.count += count;
    _last.index = index;
}

void BatchingListUpdateCallback::OnMoved(int from, int to) {
    DispatchLastEvent();
    _wrapped.OnMoved(from, to);
}

void BatchingListUpdateCallback::OnChanged(int index, int count, const void* payload) {
    const int lastEnd = _last.index + _last.count;
    if (_last.type != Type::Change || index > lastEnd || index + count < _last.index || payload != _last.payload)
        return Begin({Type::Change, index, count, 0, payload});
    _last.index = std::min(_last.index, index);
    _last.count = std::max(lastEnd, index + count) - _last.index;
}

void BatchingListUpdateCallback::DispatchLastEvent() {
    // Cleared before calling out, so a repeated dispatch sends nothing.
    const Operation last = std::exchange(_last, {});
    switch (last.type) {
        case Type::Add: return _wrapped.OnInserted(last.index, last.count, last.newIndex);
        case Type::Remove: return _wrapped.OnRemoved(last.index, last.count);
        case Type::Change: return _wrapped.OnChanged(last.index, last.count, last.payload);
        case Type::None: return;
    }
}

void BatchingListUpdateCallback::Begin(const Operation& operation) {
    DispatchLastEvent();
    _last = operation;
}

}  // namespace paxhaven
