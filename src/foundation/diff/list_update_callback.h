#pragma once

namespace paxhaven {

/// Receives the operations that turn one list into another. Indexes are those of the list as it stands at each call.
class IListUpdateCallback {
public:
    virtual ~IListUpdateCallback() = default;

    /// The inserted items are those of the new list from `newIndex` on.
    virtual void OnInserted(int index, int count, int newIndex) = 0;
    virtual void OnRemoved(int index, int count) = 0;
    virtual void OnMoved(int from, int to) = 0;
    virtual void OnChanged(int index, int count, const void* payload) = 0;
};

/// Merges neighbouring operations of one kind. The last one waits for DispatchLastEvent.
class BatchingListUpdateCallback final : public IListUpdateCallback {
public:
    explicit BatchingListUpdateCallback(IListUpdateCallback& wrapped) : _wrapped(wrapped) {}

    void OnInserted(int index, int count, int newIndex) override;
    void OnRemoved(int index, int count) override;
    void OnMoved(int from, int to) override;
    void OnChanged(int index, int count, const void* payload) override;
    void DispatchLastEvent();

private:
    enum class Type { None, Add, Remove, Change };

    struct Operation {
        Type type = Type::None;
        int index = 0;
        int count = 0;
        int newIndex = 0;
        const void* payload = nullptr;
    };

    void Begin(const Operation& operation);

    IListUpdateCallback& _wrapped;
    Operation _last;
};

}  // namespace paxhaven
