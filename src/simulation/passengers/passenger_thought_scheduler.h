#pragma once

#include <map>
#include <set>
#include "engine/scene/behaviour.h"
#include "simulation/passengers/pax_satisfaction.h"

namespace paxhaven {

class Passenger;

/// What a thought bubble shows: what it is about, and how the passenger feels about it.
struct PassengerThoughtViewInfo {
    PassengerThoughtViewInfo(Ref<paxhaven::Passenger> passenger, const PAXSatisfactionEvent& event,
                             const PaxSatisfactionConfig& config);

    Ref<paxhaven::Passenger> Passenger;
    PaxThoughtState StateType;
    std::optional<PaxThoughtTarget> TargetType;
    /// The first is empty without a target.
    Ref<Sprite> IconAction, IconState;
    Color IconStateColor;
};

/// Lets the passengers' thoughts show in short waves, so that they do not flood the screen. The selected passenger
/// shows all of its own. It runs in real time, whatever the game's speed.
class PassengerThoughtScheduler final : public Behaviour {
    REFLECTED(PassengerThoughtScheduler, Behaviour);

public:
    /// The departing passengers in view who have set off for check-in: the more, the more thoughts a wave lets out.
    static int Affluence();

private:
    struct Picked {
        Ref<paxhaven::Passenger> Passenger;
        /// By then, the view may be another passenger's.
        int UniqueId;
        PAXSatisfactionEvent Event;
        float WaveTime;
    };

    /// A thought that a wave may let out, with the view it came in.
    struct Candidate {
        bool operator==(const Candidate&) const = default;

        Ref<paxhaven::Passenger> Passenger;
        int UniqueId;
        PAXSatisfactionEvent Event;
        bool IsExteriorView;
    };

    void OnStart() override;
    void Update() override;
    void ObserveThoughtsOf(const Ref<Passenger>& passenger);
    void PrepareWave();
    void OnThought(Passenger& passenger, const PAXSatisfactionEvent& event);
    /// The latest thought is weighed again when the player looks in or out.
    void OnViewChanged(bool isExteriorView);
    void Consider(const Candidate& candidate);
    bool CanBeDisplayed(const Candidate& candidate);
    static void Display(Passenger& passenger, const PAXSatisfactionEvent& event);

    /// Negative during the pause before the wave.
    float _waveTime = 0;
    float _waveDuration = 0;
    bool _isPicking = false;
    std::vector<Picked> _picked;
    std::optional<Candidate> _latestCandidate, _lastConsidered;
    std::map<PaxThoughtState, int> _thoughtCountByState;
    std::set<int> _uniquePassengerIdDisplayed;
    int _currentThoughtCount = 0, _maxThoughtCount = 0;
};

}  // namespace paxhaven
