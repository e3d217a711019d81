/*
 * Works out how to turn one list into another and replays the edits as list updates. CalculateDiff
 * splits the lists around the snakes that MiddleSnakeSearch finds and collects the runs of equal
 * items as diagonals. The DiffResult constructor turns these into a status for each item,
 * FindMoves pairs leftover removals with additions, and DispatchUpdatesTo walks the diagonals from
 * the end and reports what lies between them. The result keeps a pointer to the callback, which
 * must live until the last dispatch.
 */
#include "foundation/diff/diff_util.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace paxhaven {
namespace {

using Diagonal = DiffUtil::Diagonal;

/// Ends are exclusive.
struct Range {
    int oldStart, oldEnd, newStart, newEnd;

    int OldSize() const { return oldEnd - oldStart; }
    int NewSize() const { return newEnd - newStart; }
};

/// At most one edit and a run of matches; the edit comes last in a reverse snake. X indexes the old list.
struct Snake {
    int startX, startY, endX, endY;
    bool reverse;

    // An edit makes one side longer by one, so the shorter side counts the matches. A forward
    // snake from (2, 3) to (5, 7) inserts first and gives the diagonal {2, 4, 3}; a reverse one
    // with the same corners matches first and gives {2, 3, 3}.
    Diagonal ToDiagonal() const {
        const int size = std::min(endX - startX, endY - startY);
        return reverse ? Diagonal{startX, startY, size} : Diagonal{endX - size, endY - size, size};
    }
};

/// Indexed from -radius to radius.
class CenteredArray {
public:
    explicit CenteredArray(int radius) : _values(2 * radius + 1), _mid(radius) {}

    int& operator[](int index) { return _values[index + _mid]; }

private:
    std::vector<int> _values;
    int _mid;
};

/// Searches from both ends of a range until the two shortest paths meet.
class MiddleSnakeSearch {
public:
    // Both arrays are sized for the whole lists, so that every smaller range can reuse them.
    MiddleSnakeSearch(const DiffUtil::Callback& callback, const Range& whole)
        : _callback(callback), _forward(MaxEdits(whole)), _backward(MaxEdits(whole)) {}

    std::optional<Snake> Find(const Range& range) {
        if (range.OldSize() < 1 || range.NewSize() < 1) return {};
        // Step 0 takes the addition branch and reads index 1. Nothing else needs clearing, because
        // extending a path at step d reads only what step d - 1 wrote.
        _forward[1] = range.oldStart;
        _backward[1] = range.oldEnd;
        // With even one match, old + new - 2 edits are enough, and the two ends share them, so
        // they meet before this bound. Running out means that nothing matches.
        for (int d = 0; d < MaxEdits(range); ++d) {
            if (const auto snake = Forward(range, d)) return snake;
            if (const auto snake = Backward(range, d)) return snake;
        }
        return {};
    }

private:
    static int MaxEdits(const Range& range) { return (range.OldSize() + range.NewSize() + 1) / 2; }

    // Diagonal k is the old items passed minus the new ones. A step from k + 1 is an addition and
    // keeps x; a step from k - 1 is a removal and raises x by one. The branch that gets further
    // wins.
    std::optional<Snake> Forward(const Range& range, int d) {
        const int delta = range.OldSize() - range.NewSize();
        for (int k = -d; k <= d; k += 2) {
            const bool addition = k == -d || (k != d && _forward[k + 1] > _forward[k - 1]);
            const int startX = _forward[addition ? k + 1 : k - 1];
            int x = addition ? startX : startX + 1;
            int y = range.newStart + (x - range.oldStart) - k;
            const int startY = addition && d != 0 ? y - 1 : y;
            for (; x < range.oldEnd && y < range.newEnd && _callback.AreItemsTheSame(x, y); ++x) ++y;
            _forward[k] = x;

            const int backK = delta - k;
            // Forward paths can complete a meeting only when delta is odd. Backward has run just
            // to d - 1, hence the strict bounds. With sizes 4 and 3, delta is 1 and forward
            // diagonal 1 is backward diagonal 0.
            if (delta % 2 != 0 && -d < backK && backK < d && _backward[backK] <= x)
                return Snake{startX, startY, x, y, false};
        }
        return {};
    }

    // Mirrors Forward from the far corner: k counts items passed from the ends, and the smaller x
    // is further.
    std::optional<Snake> Backward(const Range& range, int d) {
        const int delta = range.OldSize() - range.NewSize();
        for (int k = -d; k <= d; k += 2) {
            const bool addition = k == -d || (k != d && _backward[k + 1] < _backward[k - 1]);
            const int startX = _backward[addition ? k + 1 : k - 1];
            int x = addition ? startX : startX - 1;
            int y = range.newEnd - ((range.oldEnd - x) - k);
            const int startY = addition && d != 0 ? y + 1 : y;
            for (; x > range.oldStart && y > range.newStart && _callback.AreItemsTheSame(x - 1, y - 1); --x) --y;
            _backward[k] = x;

            const int forwardK = delta - k;
            // Forward has already finished step d, so these bounds are inclusive. The corners are
            // swapped so that the snake's start still lies before its end.
            if (delta % 2 == 0 && -d <= forwardK && forwardK <= d && _forward[forwardK] >= x)
                return Snake{x, y, startX, startY, true};
        }
        return {};
    }

    const DiffUtil::Callback& _callback;
    CenteredArray _forward, _backward;
};

/// The moves of which only one end has been reached so far.
class PostponedUpdates {
public:
    /// `fromEnd` counts from the end of the list, which the edits still to come do not disturb.
    void Add(int position, int fromEnd, bool removal) { _updates.push_back({position, fromEnd, removal}); }

    // Finds the waiting end of a move and drops it. Updates added later lie nearer the start of
    // the list, so the moved item leaves or joins the part behind them: one fewer item after a
    // waiting removal, one more after a waiting addition.
    std::optional<int> Take(int position, bool removal) {
        auto update = std::ranges::find_if(
            _updates, [&](const Update& u) { return u.position == position && u.removal == removal; });
        if (update == _updates.end()) return {};
        const int fromEnd = update->fromEnd;
        for (update = _updates.erase(update); update != _updates.end(); ++update) update->fromEnd += removal ? -1 : 1;
        return fromEnd;
    }

private:
    struct Update {
        int position, fromEnd;
        bool removal;
    };

    std::vector<Update> _updates;
};

void CheckPosition(int position, std::ptrdiff_t size, std::string_view list) {
    if (position >= 0 && position < size) return;
    throw std::out_of_range(
        fmt::format("Index out of bounds - passed position = {}, {} list size = {}", position, list, size));
}

}  // namespace

DiffUtil::DiffResult DiffUtil::CalculateDiff(const Callback& callback, bool detectMoves) {
    std::vector<Range> ranges{{0, callback.GetOldListSize(), 0, callback.GetNewListSize()}};
    MiddleSnakeSearch search(callback, ranges.front());
    std::vector<Diagonal> diagonals;
    while (!ranges.empty()) {
        const Range range = ranges.back();
        ranges.pop_back();
        const auto snake = search.Find(range);
        if (!snake) continue;
        if (const Diagonal diagonal = snake->ToDiagonal(); diagonal.Size > 0) diagonals.push_back(diagonal);
        ranges.push_back({range.oldStart, snake->startX, range.newStart, snake->startY});
        ranges.push_back({snake->endX, range.oldEnd, snake->endY, range.newEnd});
    }
    // The stack yields the later part of a range first, while dispatching relies on ascending
    // diagonals.
    std::ranges::sort(diagonals, {}, &Diagonal::X);
    return {callback, std::move(diagonals), detectMoves};
}

DiffUtil::DiffResult::DiffResult(const Callback& callback, std::vector<Diagonal> diagonals, bool detectMoves)
    : _callback(&callback),
      _diagonals(std::move(diagonals)),
      _oldItemStatuses(callback.GetOldListSize()),
      _newItemStatuses(callback.GetNewListSize()) {
    // With an empty diagonal at the start, every edit lies after some diagonal.
    _diagonals.insert(_diagonals.begin(), {0, 0, 0});
    for (const Diagonal& diagonal : _diagonals) {
        for (int i = 0; i < diagonal.Size; ++i) Match(diagonal.X + i, diagonal.Y + i, false);
    }
    if (detectMoves) FindMoves();
}

void DiffUtil::DiffResult::Match(int oldIndex, int newIndex, bool moved) {
    const bool changed = !_callback->AreContentsTheSame(oldIndex, newIndex);
    _oldItemStatuses[oldIndex] = {newIndex, changed, moved};
    _newItemStatuses[newIndex] = {oldIndex, changed, moved};
}

// Must run after the diagonals are matched, since it takes every item still without a counterpart
// as removed or added. Each addition is used once, so duplicates pair up in order. 100 removals
// and 100 additions with nothing in common cost 10,000 comparisons.
void DiffUtil::DiffResult::FindMoves() {
    std::vector<int> additions;
    for (int y = 0; y < std::ssize(_newItemStatuses); ++y) {
        if (_newItemStatuses[y].counterpart == NoPosition) additions.push_back(y);
    }
    for (int x = 0; x < std::ssize(_oldItemStatuses); ++x) {
        if (_oldItemStatuses[x].counterpart != NoPosition) continue;
        const auto addition = std::ranges::find_if(additions, [&](int y) { return _callback->AreItemsTheSame(x, y); });
        if (addition == additions.end()) continue;
        Match(x, *addition, true);
        additions.erase(addition);
    }
}

// Working from the end keeps every position before x equal to its old index. For A B C to C A B,
// the removal of C at 2 is postponed with 0 items behind it; when the addition at 0 is reached,
// the move goes from 3 - 0 - 1 = 2 to 0.
void DiffUtil::DiffResult::DispatchUpdatesTo(IListUpdateCallback& target) const {
    BatchingListUpdateCallback batch(target);
    PostponedUpdates postponed;
    int size = static_cast<int>(_oldItemStatuses.size());
    int x = size;
    int y = static_cast<int>(_newItemStatuses.size());
    const auto refresh = [&](int index, int oldIndex) {
        const Status& status = _oldItemStatuses[oldIndex];
        if (status.changed) batch.OnChanged(index, 1, _callback->GetChangePayload(oldIndex, status.counterpart));
    };

    for (auto diagonal = _diagonals.rbegin(); diagonal != _diagonals.rend(); ++diagonal) {
        while (x > diagonal->EndX()) {
            const Status& status = _oldItemStatuses[--x];
            if (!status.moved) {
                batch.OnRemoved(x, 1);
                --size;
            } else if (const auto fromEnd = postponed.Take(status.counterpart, false)) {
                // The moved item leaves first, so of the other size - 1 items exactly fromEnd must
                // follow it.
                const int to = size - *fromEnd - 1;
                batch.OnMoved(x, to);
                refresh(to, x);
            } else {
                postponed.Add(x, size - x - 1, true);
            }
        }
        while (y > diagonal->EndY()) {
            const Status& status = _newItemStatuses[--y];
            if (!status.moved) {
                // All insertions between two diagonals go to the same x, so taking y downwards
                // leaves them in the right order.
                batch.OnInserted(x, 1, y);
                ++size;
            } else if (const auto fromEnd = postponed.Take(status.counterpart, true)) {
                batch.OnMoved(size - *fromEnd - 1, x);
                refresh(x, status.counterpart);
            } else {
                postponed.Add(y, size - x, false);
            }
        }
        for (int index = diagonal->X; index < diagonal->EndX(); ++index) refresh(index, index);
        x = diagonal->X;
        y = diagonal->Y;
    }
    batch.DispatchLastEvent();
}

// Gives NoPosition for a removed item. A moved item has a new position only if moves were
// detected.
int DiffUtil::DiffResult::ConvertOldPositionToNew(int oldPosition) const {
    CheckPosition(oldPosition, std::ssize(_oldItemStatuses), "old");
    return _oldItemStatuses[oldPosition].counterpart;
}

int DiffUtil::DiffResult::ConvertNewPositionToOld(int newPosition) const {
    CheckPosition(newPosition, std::ssize(_newItemStatuses), "new");
    return _newItemStatuses[newPosition].counterpart;
}

}  // namespace paxhaven
