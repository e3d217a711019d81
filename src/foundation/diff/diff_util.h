#pragma once

#include <vector>

#include "foundation/diff/list_update_callback.h"

namespace paxhaven {

/// The smallest set of edits between two lists, by Myers' algorithm in linear space.
class DiffUtil {
public:
    /// Compares the entries of the two lists.
    class Callback {
    public:
        virtual ~Callback() = default;

        virtual int GetOldListSize() const = 0;
        virtual int GetNewListSize() const = 0;
        /// Whether the two entries stand for the same thing.
        virtual bool AreItemsTheSame(int oldIndex, int newIndex) const = 0;
        /// Whether an item that stays needs no refresh.
        virtual bool AreContentsTheSame(int oldIndex, int newIndex) const = 0;
        /// Handed to OnChanged.
        virtual const void* GetChangePayload(int /*oldIndex*/, int /*newIndex*/) const { return nullptr; }
    };

    /// Old items from `X` match new items from `Y`, one to one.
    struct Diagonal {
        int X, Y, Size;

        int EndX() const { return X + Size; }
        int EndY() const { return Y + Size; }
    };

    /// Valid as long as the callback that it was calculated with.
    class DiffResult {
    public:
        static constexpr int NoPosition = -1;

        DiffResult(const Callback& callback, std::vector<Diagonal> diagonals, bool detectMoves);

        /// Replays the edits from the end of the list to its start, batched.
        void DispatchUpdatesTo(IListUpdateCallback& target) const;
        /// NoPosition for a removed or added item. Throws std::out_of_range outside the list.
        int ConvertOldPositionToNew(int oldPosition) const;
        int ConvertNewPositionToOld(int newPosition) const;

    private:
        struct Status {
            int counterpart = NoPosition;
            bool changed = false;
            bool moved = false;
        };

        void Match(int oldIndex, int newIndex, bool moved);
        void FindMoves();

        const Callback* _callback;
        std::vector<Diagonal> _diagonals;
        std::vector<Status> _oldItemStatuses, _newItemStatuses;
    };

    static DiffResult CalculateDiff(const Callback& callback, bool detectMoves = true);
};

}  // namespace paxhaven
