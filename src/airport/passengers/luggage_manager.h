#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class LuggageObject;
class SplineContainer;

/// Where an airport's check-in belts end: at one Z or, for the desks that stand at none of `_straightDesksX`, at one X.
/// Each airport names its own; without one, its desks put no bag on a belt.
class CheckinBaggageBehaviourOverride final : public Asset {
    REFLECTED(CheckinBaggageBehaviourOverride, Asset);

public:
    Vector3 FindCheckinBaggageDestination(Vector3 desk, Vector3 exit) const;

private:
    /// Without either, a bag ends at its desk's exit.
    std::optional<float> _finalBeltX, _finalBeltZ;
    std::vector<float> _straightDesksX;
};

/// Places in the LuggageManager's two lists.
struct LuggageLook {
    bool operator==(const LuggageLook&) const = default;

    int TemplateIndex = 0, MaterialIndex = 0;
};

/// Makes the pooled bags in hands and on belts. One that passes from the one to the other is destroyed and made anew
/// with `useLastDestroyed`, so that it keeps its look.
class LuggageManager final : public BehaviourSingleton<LuggageManager> {
    REFLECTED(LuggageManager, BehaviourSingleton);

public:
    /// Metres in a game second.
    float SpeedOnBelt() const { return _speedOnBelt; }

    Ref<LuggageObject> CreatePassengerLuggage(bool useLastDestroyed, Transform& figure);
    /// It goes through the waypoints, and then round the loop from its start. Without a loop it ends by itself.
    Ref<LuggageObject> CreateBeltLuggage(Vector3 position, std::vector<Vector3> waypoints,
                                         Ref<SplineContainer> loop = {});
    /// The bag that was just put down.
    void CreateCheckInLuggage(Vector3 desk, Vector3 entry, Vector3 exit);
    void DestroyLuggage(const Ref<LuggageObject>& bag);
    /// Those on belts.
    const std::vector<Ref<LuggageObject>>& Bags() const { return _bags; }

private:
    Ref<LuggageObject> CreateLuggage(bool useLastDestroyed, Transform& parent);
    Ref<LuggageObject> PutOnBelt(bool useLastDestroyed, Vector3 position, std::vector<Vector3> waypoints,
                                 Ref<SplineContainer> loop);

    LuggageLook _lastDestroyed;
    /// The last of each list is never drawn.
    std::vector<Ref<SceneObject>> _luggageTemplates;
    std::vector<Color> _luggageColors;
    float _speedOnBelt = 0;
    std::vector<Ref<LuggageObject>> _bags;
};

/// A bag. On a belt it waits in front of a waypoint while another would be there at the same time.
class LuggageObject final : public Behaviour {
    REFLECTED(LuggageObject, Behaviour);

public:
    void InitializeForHand();
    void InitializeForBelts(std::vector<Vector3> waypoints, Ref<SplineContainer> loop);
    bool IsOnCarousel() const { return static_cast<bool>(_loopSpline); }
    /// At that share of the way round.
    void PlaceOnLoop(float progress) {
        _waypoints.clear();
        _progress = progress;
    }

    LuggageLook Look;

private:
    void Update() override;
    bool NextWaypointIsFree() const;
    /// After that many more metres, without passing its next waypoint.
    Vector3 PositionAfter(float distance) const;
    float ProgressAfter(float distance) const;

    /// How it is held, in the figure's space, and what is pulled out for that.
    Vector3 _heldPosition{0}, _heldRotation{0};
    Ref<SceneObject> _handle;
    std::vector<Vector3> _waypoints;
    Ref<SplineContainer> _loopSpline;
    float _progress = 0;
    bool _waypointValidated = false;
};

}  // namespace paxhaven
