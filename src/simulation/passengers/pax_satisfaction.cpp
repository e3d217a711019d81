/*
 * Keeps what one passenger expects of the terminal, what it met there and the score that follows.
 * The constructor copies the airline profile's shares and, for a departing passenger, lays out the
 * ordered list of service rolls that NextPendingRoll and UpdateRoll later work through. Judgements
 * of areas are stored and also added to the event history, which service scores are summed from.
 * GetTotalSatisfaction joins services, terminal and hygiene and remembers the sum, and
 * SimulationFlightProcessed drops the details behind it.
 */
#include "simulation/passengers/pax_satisfaction.h"

#include <array>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "app/content/game_data.h"
#include "engine/core/random.h"
#include "foundation/constants/service_ids.h"
#include "foundation/helpers/collections/lists.h"

namespace paxhaven {

namespace {

using Expectation = PAXSatisfactionServiceExpectation;

// An empty area equals none of the three, so it gives no target, as does any other area.
std::optional<PaxThoughtTarget> TargetOf(std::optional<Area> area) {
    if (area == Area::CheckIn) return PaxThoughtTarget::CheckIn;
    if (area == Area::Security) return PaxThoughtTarget::Security;
    if (area == Area::Boarding) return PaxThoughtTarget::Boarding;
    return std::nullopt;
}

// Draws one candidate with a chance in proportion to its ratio; the list must not be empty. With
// ratios 0.5, 0.3 and 0.2 and a draw of 0.6, the first is passed and leaves 0.1, which the second
// covers.
const Expectation* MakeRoll(const std::vector<const Expectation*>& candidates) {
    float sum = 0;
    for (const Expectation* candidate : candidates) sum += candidate->Ratio;
    float draw = Random::Range(0.0F, sum);
    for (const Expectation* candidate : candidates) {
        if (candidate->Ratio >= draw) return candidate;
        draw -= candidate->Ratio;
    }
    // Rounding in the subtractions can leave a tiny remainder after the last candidate, which then
    // wins.
    return candidates.back();
}

}  // namespace

PaxThoughtState PAXSatisfactionEvent::GetThoughtState() const {
    switch (Event) {
        case SatisfactionEvent::DelayWarning: return PaxThoughtState::Delay;
        case SatisfactionEvent::LookingForServiceTag: return PaxThoughtState::Searching;
        case SatisfactionEvent::GoingToServiceBuildable: return PaxThoughtState::Found;
        case SatisfactionEvent::ServiceBuildableIsFull: return PaxThoughtState::PaxLimit;
        case SatisfactionEvent::TimeOutRoll: return PaxThoughtState::Cancelled;
        // These six share one state; the event's value then chooses between their icons and
        // colours.
        case SatisfactionEvent::PathfindingResult:
        case SatisfactionEvent::SpeedResult:
        case SatisfactionEvent::DensityResult:
        case SatisfactionEvent::RollFailed:
        case SatisfactionEvent::RollSatisfied:
        case SatisfactionEvent::HygieneResult: return PaxThoughtState::EmotionResult;
    }
    // A number read from outside the names, which no bubble can show.
    throw std::invalid_argument(fmt::format("no thought for the satisfaction event {}", static_cast<int>(Event)));
}

std::optional<PaxThoughtTarget> PAXSatisfactionEvent::GetThoughtTarget() const {
    switch (Event) {
        case SatisfactionEvent::DelayWarning:
        case SatisfactionEvent::SpeedResult: return TargetOf(Area);
        case SatisfactionEvent::PathfindingResult: return PaxThoughtTarget::Pathfinding;
        case SatisfactionEvent::DensityResult: return PaxThoughtTarget::Density;
        case SatisfactionEvent::TimeOutRoll: return PaxThoughtTarget::BoardingTimeOut;
        case SatisfactionEvent::HygieneResult: return PaxThoughtTarget::Hygiene;
        // The events that end up here concern a service, so PaxService must be set on them before
        // a target is asked for.
        default: return PaxService->ThoughtTargetType();
    }
}

const AreaJudgement& AreaJudgements::operator[](Area area) const {
    const Entry* found = Find(area);
    if (found == end()) throw std::out_of_range("no judgement of that area");
    return found->second;
}

void AreaJudgements::Set(Area area, AreaJudgement judgement) {
    // Find returns a pointer to const, so its offset is applied to the array's own data to get a
    // writable entry. For an area not judged yet, that is the first free place, which the count
    // then takes in.
    Entry* found = _entries.data() + (Find(area) - _entries.data());
    if (found == end()) {
        if (_count == _entries.size()) throw std::length_error("more areas judged than there are");
        ++_count;
    }
    *found = {area, judgement};
    // Observers are told after the entry is written, so they can already read it back.
    if (_set) _set->OnNext(*found);
}

// The subject is made on the first request, so judgements that nobody watches cost no
// notification.
Observable<AreaJudgements::Entry> AreaJudgements::ObserveSet() const {
    if (!_set) _set.emplace();
    return *_set;
}

const AreaJudgements::Entry* AreaJudgements::Find(Area area) const {
    return std::ranges::find(begin(), end(), area, &Entry::first);
}

Observable<Unit> PAXSatisfactionRoll::ObserveChange() const {
    if (!_changed) _changed.emplace();
    return *_changed;
}

PAXSatisfaction::PAXSatisfaction(const AirlinePaxSatisfaction& profile, std::int64_t spawnTime, std::int64_t now,
                                 bool onDeparture)
    : _pointsServices(profile.PointsServices()),
      _pointsTerminal(profile.PointsTerminal()),
      _pathfindingRatio(profile.TerminalPathfindingRatio()),
      _speedRatio(profile.TerminalSpeedRatio()),
      _densityRatio(profile.TerminalDensityRatio()) {
    // A profile that lists a service twice leaves only its last entry here.
    for (const auto& expected : profile.Expectations())
        _expectations[expected.PaxService()->Id()] = {expected.PaxService(), expected.Ratio(), expected.MaximumRolls()};
    if (!onDeparture) return;
    // Only a passenger spawned recently enough gets varied shares and weighted draws. An older one
    // keeps the profile's shares and gets the plain shuffle.
    if (spawnTime > now - TimeForSimplePaxSatisfaction) {
        VaryExpectations(profile);
        DrawRolls(profile.MaximumSameRollsInARow());
    } else {
        ShuffleAllRolls();
    }
}

// Scales each share by a random factor, then divides by the sum so that the shares make 1 again.
// With a variance of 0.2 and a random value of 0.5, a share of 0.3 becomes 0.33; beside one of
// 0.22 the sum is 0.55, and the two end as 0.6 and 0.4.
void PAXSatisfaction::VaryExpectations(const AirlinePaxSatisfaction& profile) {
    const float variance = profile.ExpectationsVariance();
    const auto vary = [variance](float& ratio) {
        // Without variance no random number is drawn, so the generator's sequence is left as it
        // was.
        if (variance > 0) ratio *= 1 + Random::Value() * variance;
    };
    const auto normalise = [](std::span<float* const> ratios) {
        float sum = 0;
        for (const float* ratio : ratios) sum += *ratio;
        // Shares that are all zero stay so instead of being divided by zero.
        if (sum <= 0) return;
        for (float* ratio : ratios) *ratio /= sum;
    };
    // Each entry of the profile draws its own share, though a later one for the same service replaces it.
    for (const auto& expected : profile.Expectations()) {
        float ratio = expected.Ratio();
        vary(ratio);
        _expectations[expected.PaxService()->Id()].Ratio = ratio;
    }
    std::vector<float*> services;
    services.reserve(_expectations.size());
    for (auto& [id, expectation] : _expectations) services.push_back(&expectation.Ratio);
    normalise(services);
    // The three terminal shares are normalised among themselves, apart from the services, because
    // each group is worth its own number of points.
    const std::array terminal{&_pathfindingRatio, &_speedRatio, &_densityRatio};
    for (float* ratio : terminal) vary(*ratio);
    normalise(terminal);
}

// Draws services by weight until each has had its maximum, while holding back long repeats. With A
// allowed 3 rolls, B 2 and at most 2 in a row, A A must be followed by B; if A comes next it is
// used up, and B fills the last place.
void PAXSatisfaction::DrawRolls(int maximumSameRollsInARow) {
    std::vector<const Expectation*> candidates;
    candidates.reserve(_expectations.size());
    int wanted = 0;
    for (const auto& [id, expectation] : _expectations) {
        wanted += expectation.MaximumRolls;
        // Hygiene gets no roll, as it is scored on its own.
        if (id != ServiceIds::HygienePaxServiceId) candidates.push_back(&expectation);
    }
    _serviceRolls.reserve(std::max(wanted, 0));
    const Expectation* last = nullptr;
    int inARow = 0;
    // One buffer for every roll's choice.
    std::vector<const Expectation*> valid;
    valid.reserve(candidates.size());
    while (std::ssize(_serviceRolls) < wanted && !candidates.empty()) {
        valid.assign(candidates.begin(), candidates.end());
        // The limit gives way when one candidate is left; removing that one would leave MakeRoll
        // an empty list.
        if (candidates.size() >= 2 && inARow >= maximumSameRollsInARow) std::erase(valid, last);
        const Expectation* picked = MakeRoll(valid);
        // The exchange stores the new pick and compares the one before, so A A B counts 1, 2, 1.
        inARow = std::exchange(last, picked) == picked ? inARow + 1 : 1;
        _serviceRolls.emplace_back().TargetPaxService = picked->PaxService;
        if (std::ranges::count(_serviceRolls, picked->PaxService, &PAXSatisfactionRoll::TargetPaxService) >=
            picked->MaximumRolls)
            std::erase(candidates, picked);
    }
}

// Gives each service its maximum number of rolls and ignores both the ratios and the limit on
// repeats: maxima of 2 and 1 make X X Y, in random order.
void PAXSatisfaction::ShuffleAllRolls() {
    std::vector<Ref<PaxServiceConfig>> services;
    for (const auto& [id, expectation] : _expectations) {
        // A negative maximum is raised to 0, since the insertion takes an unsigned count and would
        // read it as a huge one.
        if (id != ServiceIds::HygienePaxServiceId)
            services.insert(services.end(), std::max(expectation.MaximumRolls, 0), expectation.PaxService);
    }
    Lists::Shuffle(services);
    _serviceRolls.reserve(services.size());
    for (const Ref<PaxServiceConfig>& service : services) _serviceRolls.emplace_back().TargetPaxService = service;
}

// Rolls are served in the order they were laid out. The pointer leads into the list, so it must
// not be kept past SimulationFlightProcessed.
PAXSatisfactionRoll* PAXSatisfaction::NextPendingRoll() {
    const auto found = std::ranges::find_if(_serviceRolls, &PAXSatisfactionRoll::IsPending);
    return found == _serviceRolls.end() ? nullptr : &*found;
}

void PAXSatisfaction::UpdateRoll(PAXSatisfactionRoll& roll, RollState state, float score,
                                 const std::string& buildableId) {
    // Compared before the fields are overwritten, and announced only after all three are set, so
    // an observer never sees a half-updated roll.
    const bool changed = roll.State != state || roll.Score != score || roll.BuildableId != buildableId;
    roll.State = state;
    roll.Score = score;
    roll.BuildableId = buildableId;
    // A use is counted on every call that names a buildable, even if the roll itself does not
    // change.
    if (!buildableId.empty()) ++_buildablesUsedCount[buildableId];
    if (changed && roll._changed) roll._changed->Trigger();
}

int PAXSatisfaction::UsesOf(const std::string& buildableId) const {
    const auto found = _buildablesUsedCount.find(buildableId);
    return found == _buildablesUsedCount.end() ? 0 : found->second;
}

// The judgement replaces the area's earlier one, while the history gains an event each time. It is
// stored first, so whoever reacts to the event finds it in place.
void PAXSatisfaction::Judge(Judgements& judgements, SatisfactionEvent event, Area area, Judgement judgement) {
    judgements.Set(area, judgement);
    AddEvent({.Event = event, .Value = judgement.Satisfaction, .Area = area});
}

void PAXSatisfaction::SetDensitySatisfaction(Area area, int passengers, float satisfaction) {
    Judge(_areaDensitySatisfaction, SatisfactionEvent::DensityResult, area, {passengers, satisfaction});
}

void PAXSatisfaction::SetSpeedSatisfaction(Area area, std::int64_t waitingSeconds, float satisfaction) {
    Judge(_areaSpeedSatisfaction, SatisfactionEvent::SpeedResult, area, {waitingSeconds, satisfaction});
}

void PAXSatisfaction::SetPathfindingSatisfaction(Area area, int value, float satisfaction) {
    Judge(_areaPathfindingSatisfaction, SatisfactionEvent::PathfindingResult, area, {value, satisfaction});
}

int PAXSatisfaction::GetDensityPax(Area area) const {
    return static_cast<int>(_areaDensitySatisfaction.GetValueOrDefault(area).Measure);
}

// For one area this is the bare satisfaction; for none, it is the mean over the judged areas
// turned into points. Values of 0.5 and 1 with a ratio of 0.4 and 50 points give 0.75 * 0.4 * 50 =
// 15.
float PAXSatisfaction::Worth(const Judgements& judgements, std::optional<Area> area, float ratio) const {
    if (area) return judgements.GetValueOrDefault(*area).Satisfaction;
    std::array<float, 8> values{};
    std::size_t count = 0;
    for (const auto& [judged, judgement] : judgements) values.at(count++) = judgement.Satisfaction;
    return CalculateRawTerminalSatisfaction(std::span(values).first(count), ratio, _pointsTerminal);
}

float PAXSatisfaction::GetDensitySatisfaction(std::optional<Area> area) const {
    return Worth(_areaDensitySatisfaction, area, _densityRatio);
}

float PAXSatisfaction::GetSpeedSatisfaction(std::optional<Area> area) const {
    return Worth(_areaSpeedSatisfaction, area, _speedRatio);
}

float PAXSatisfaction::GetSatisfactionForEvent(const PaxServiceConfig& service) const {
    const auto found = _expectations.find(service.Id());
    if (found == _expectations.end()) return 0;
    float sum = 0;
    // Every event that names the service adds its value, whatever its kind.
    for (const PAXSatisfactionEvent& event : _eventsHistory) {
        if (event.PaxService && event.PaxService->Id() == service.Id()) sum += event.Value;
    }
    return CalculateRawServiceSatisfactionScore(sum, found->second.MaximumRolls, found->second.Ratio, _pointsServices);
}

// Later events do not alter a remembered total unless a recalculation is asked for.
float PAXSatisfaction::GetTotalSatisfaction(bool recalculate) const {
    if (_totalSatisfaction && !recalculate) return *_totalSatisfaction;
    // In the content's order, so that every passenger adds its shares up alike.
    float services = 0;
    for (const Ref<PaxServiceConfig>& service : GameData::Get().AllPaxServices) {
        if (service->Id() != ServiceIds::HygienePaxServiceId) services += GetSatisfactionForEvent(*service);
    }
    const float terminal = GetDensitySatisfaction() + GetSpeedSatisfaction() + GetPathfindingSatisfaction();
    return _totalSatisfaction.emplace(services + (terminal + static_cast<float>(_hygieneScore.value_or(0))));
}

float PAXSatisfaction::CalculateRawTerminalSatisfaction(std::span<const float> values, float ratio, int points) {
    if (values.empty()) return 0;
    const float mean = std::accumulate(values.begin(), values.end(), 0.0F) / static_cast<float>(values.size());
    return mean * ratio * static_cast<float>(points);
}

float PAXSatisfaction::CalculateRawServiceSatisfactionScore(float sum, int maximumRolls, float ratio, int points) {
    // Dividing by the maximum, not by the rolls made, means unused rolls lower the score: a sum of
    // 1.5 over 3 rolls, with a ratio of 0.4 and 50 points, gives 10.
    return maximumRolls == 0 ? 0 : sum / static_cast<float>(maximumRolls) * ratio * static_cast<float>(points);
}

// A total worked out earlier stays remembered and can still be read. Recalculating after this
// finds no events or judgements, which leaves only the hygiene score.
void PAXSatisfaction::SimulationFlightProcessed() {
    _expectations.clear();
    _serviceRolls = {};
    _buildablesUsedCount.clear();
    _eventsHistory.Clear();
    for (Judgements* judgements : {&_areaDensitySatisfaction, &_areaSpeedSatisfaction, &_areaPathfindingSatisfaction})
        judgements->Clear();
}

}  // namespace paxhaven
