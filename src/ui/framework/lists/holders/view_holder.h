#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/rect_transform.h"
#include "foundation/reactive/models/any_model.h"

namespace paxhaven {

class RecyclerView;

/// The root of one row of a list. It shows one item after another, and its subscriptions outlive each of them.
class ViewHolder : public UiBehaviour {
    REFLECTED(ViewHolder, UiBehaviour);

public:
    static constexpr int NoPosition = -1;

    void Bind(const AnyModel& item);
    bool IsDataValid() const { return _isDataValid; }
    void MarkDataInvalid() { _isDataValid = false; }

    virtual std::uint32_t GetViewType() const { return _internalViewType; }
    virtual void SetViewType(std::uint32_t viewType) { _internalViewType = viewType; }

    /// Of the item that it shows. The row's object is named after it.
    int AdapterPosition() const { return _adapterPosition; }
    void SetAdapterPosition(int position);
    /// Among the rows that exist.
    int LayoutPosition() const { return _layoutPosition; }
    void SetLayoutPosition(int position) { _layoutPosition = position; }
    /// Empty unless a recycler view has bound it from an adapter with stable ids.
    const std::string& StableId() const { return _stableId; }
    void SetStableId(std::string id) { _stableId = std::move(id); }

    /// Whether the layout has placed it for its present position.
    bool IsPositionValid() const { return _adapterPosition != NoPosition && _adapterPosition == _oldAdapterPosition; }
    void MarkPositionValid() { _oldAdapterPosition = _adapterPosition; }
    void MarkPositionInvalid() { _oldAdapterPosition = NoPosition; }
    /// Forgets the item, as the row goes back to its pool.
    void ResetInternal();

    /// A row without one may take its size from its content, and the rows after it make room.
    bool HasFixedSize() const { return _hasFixedSize; }
    Vector2 GetSize() const { return GetRectTransform().Size(); }
    /// Whether there was a recycler view to tell.
    bool NotifyItemSizeChange();

protected:
    ViewHolder() = default;

    /// An override calls the base.
    void OnCreate() override;
    virtual void BindData(const AnyModel& item) = 0;

private:
    bool IsItemBeingDestroyed() const;

    bool _hasFixedSize = true;
    std::uint32_t _internalViewType = 0;

    bool _isDataValid = false;
    int _adapterPosition = NoPosition;
    int _oldAdapterPosition = NoPosition;
    int _layoutPosition = 0;
    std::string _stableId;
    Ref<RecyclerView> _recyclerView;
};

}  // namespace paxhaven
