#pragma once

#include "progression/missions/mission.h"

namespace paxhaven {

/// One mission of a pool. Drawing it makes it unavailable until the pool is reset or restored.
class MissionPoolItem {
    REFLECTED(MissionPoolItem);

public:
    static Ptr<MissionPoolItem> FromData(const Ref<MissionData>& mission);

    const Ref<MissionData>& Mission() const { return _mission; }
    int Priority() const { return _priority; }

    bool Available = true;

private:
    Ref<MissionData> _mission;
    int _priority = 1;
};

/// The list from which a mission table draws: in which order, how many at once, and whether it starts over once every
/// mission has been drawn.
class MissionPoolData : public Asset {
    REFLECTED(MissionPoolData, Asset);

public:
    NESTED_ENUM(PoolOrder, Ordered, Random);

    bool AutoStart() const { return _autoStart; }
    int MaxSimultaneous() const { return _maxSimultaneous; }
    const std::vector<Ptr<MissionPoolItem>>& Items() const { return _items; }

    /// Up to `count`, stopping at the first draw that gives nothing. Each one drawn is unavailable afterwards.
    std::vector<Ref<MissionData>> Pick(int count);
    Ref<MissionData> PickSingle();
    bool HasReachedEndOfPool() const;
    /// Every item available, and the pool's collected missions forgotten by the save.
    void ResetAvailability();
    void SetAvailability(const MissionData& mission, bool available);
    bool Contains(const MissionData& mission) const;
    void Add(const Ref<MissionData>& mission);
    void AddRange(const std::vector<Ref<MissionData>>& missions);
    /// Settings and a list of its own, whose items are those of this pool. Destroy it when it is done with.
    Ref<MissionPoolData> DeepCopy() const;
    /// An item is available unless its mission's id is in the list.
    void Restore(const std::vector<std::string>& unavailableIds);

private:
    void CheckContent(ContentCheck& check) const override;

    PoolOrder _order = PoolOrder::Ordered;
    bool _autoStart = false;
    bool _loopOnEndReached = true;
    int _maxSimultaneous = 3;
    std::vector<Ptr<MissionPoolItem>> _items;
};

}  // namespace paxhaven
