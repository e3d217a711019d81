/*
 * Turns a growing progress value into completed steps, grants their rewards and carries both
 * through the save. SetProgress completes each open step that the value has reached, and the step
 * announces it; collecting is a separate call on the step. Bind must come before Initialize, which
 * reads the definition, and Initialize before Restore, which matches rows to existing steps. The
 * three subjects are shared by all achievements, so listeners tell them apart by the pointer they
 * get.
 */
#include "progression/achievements/achievement.h"

#include <limits>

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(RewardListData, OPTIONAL(_experienceReward), _currencyRewards, _buildableRewards, _blueprintRewards,
        _buildableSkinRewards, _aircraftModelRewards, _insideWorkerRewards, _outsideWorkerRewards,
        _aircraftLiveryRewards, _flCurrencyRewards, _vehicleRewards, _rewards);
REFLECT(AchievementStepData, _objective, _rank, _rankTier, _rewards);

namespace {

Static<Subject<Achievement*>> onUpdate;
Static<Subject<AchievementStep*>> onComplete, onCollect;

/// Rows hold a float that went through the save's text and back.
constexpr float kObjectiveTolerance = 0.001F;

template <class Kind>
void Append(std::vector<Ptr<Reward>>& rewards, const std::vector<Ptr<Kind>>& list) {
    // Each pointer is converted to the base class on its own, since a vector of one kind cannot
    // pass as a vector of Reward pointers.
    for (const Ptr<Kind>& reward : list) rewards.push_back(reward);
}

}  // namespace

Color AchievementExtensions::ToColor(AchievementRank rank) {
    const auto of = [](float red, float green, float blue) { return Color{red / 255, green / 255, blue / 255, 1}; };
    switch (rank) {
        case AchievementRank::Bronze: return of(254, 219, 195);
        case AchievementRank::Silver: return of(217, 225, 243);
        case AchievementRank::Gold: return of(255, 246, 90);
    }
    throw std::out_of_range("rank");
}

std::vector<Ptr<Reward>> RewardListData::Create() const {
    std::vector<Ptr<Reward>> rewards;
    // The combined list wins outright: if it holds anything, the separate fields below are
    // ignored, even filled ones.
    if (!_rewards.empty()) {
        for (const RewardConfigDataContainer& container : _rewards) rewards.push_back(container.GetReward());
        return rewards;
    }
    if (_experienceReward && _experienceReward->Amount() > 0) rewards.push_back(_experienceReward);
    // Skins before blueprints, unlike the fields: the order in which older content granted them.
    Append(rewards, _currencyRewards);
    Append(rewards, _buildableRewards);
    Append(rewards, _buildableSkinRewards);
    Append(rewards, _blueprintRewards);
    Append(rewards, _aircraftModelRewards);
    Append(rewards, _insideWorkerRewards);
    Append(rewards, _outsideWorkerRewards);
    Append(rewards, _aircraftLiveryRewards);
    Append(rewards, _flCurrencyRewards);
    Append(rewards, _vehicleRewards);
    return rewards;
}

std::string ReplacePlaceholder(std::string text, std::string_view placeholder, std::string_view value) {
    return ReplaceAll(std::move(text), placeholder, value);
}

AchievementStep::AchievementStep(Achievement& owner, const AchievementStepData& data)
    : _achievement(&owner),
      _objective(data.Objective()),
      _rewards(data.CreateRewards()),
      _rank(data.Rank()),
      _rankTier(data.RankTier()) {}

Observable<AchievementStep*> AchievementStep::OnComplete() {
    return *onComplete;
}

Observable<AchievementStep*> AchievementStep::OnCollect() {
    return *onCollect;
}

std::string AchievementStep::Description() const {
    // Asks the owner, because the text comes from its definition and a kind may override
    // GetDescription.
    return _achievement->GetDescription(*this);
}

void AchievementStep::SetCompleted() {
    // Flag and date are set before the event, so listeners already see the step as completed.
    _completed = true;
    _completionDate = WallClock::UtcNow();
    onComplete->OnNext(this);
}

void AchievementStep::SetCollected() {
    for (const Ptr<Reward>& reward : _rewards) reward->Collect(RewardOrigin::Achievement);
    _collected = true;
    onCollect->OnNext(this);
}

void AchievementStep::Restore(const AchievementStepRow& row) {
    _collected = row.Collected;
    _completionDate = row.CompletionDate();
    // Judged by the row's own two numbers, not by this step's objective: progress 50 of 100 leaves
    // it open. No event is sent, so loading does not announce an old completion again.
    _completed = row.Progress >= row.Objective;
    RestoreRewards(_collected);
}

void AchievementStep::Reset() {
    _completed = false;
    _collected = false;
    _completionDate.reset();
    RestoreRewards(false);
}

void AchievementStep::RestoreRewards(bool collected) {
    // Sets the mark without calling Collect, so nothing is granted here.
    for (const Ptr<Reward>& reward : _rewards) reward->IsCollected.SetValue(collected);
}

Achievement::~Achievement() = default;

Observable<Achievement*> Achievement::OnUpdate() {
    return *onUpdate;
}

void Achievement::Bind(const AchievementData& data) {
    _data = &data;
    if (!data.AirportId().empty()) _airport = GameData::GetAirport(data.AirportId());
}

void Achievement::Initialize() {
    // The name is qualified because Achievement::Make hides the free function here.
    for (const AchievementStepData& step : _data->Steps())
        _steps.push_back(paxhaven::Make<AchievementStep>(*this, step));
}

bool Achievement::Completed() const {
    // Also true when there are no steps.
    return std::ranges::all_of(_steps, &AchievementStep::Completed);
}

void Achievement::SetProgress(float value) {
    if (_progress.Value() >= value) return;
    _progress.SetValue(value);
    // One jump can complete several steps: with objectives 10, 50 and 100, a value of 60 completes
    // the first two. The progress is already stored, so listeners of OnComplete read the new
    // value.
    for (const Ptr<AchievementStep>& step : _steps)
        if (!step->Completed() && step->Objective() <= value) step->SetCompleted();
    // No step is left to reach, so the kind's subscriptions end.
    if (Completed()) _disposable.Dispose();
    onUpdate->OnNext(this);
}

AchievementStep& Achievement::GetCurrentStep() const {
    if (_steps.empty()) throw std::out_of_range("an achievement without steps has no current step");
    const AchievementStep* current = nullptr;
    const bool completed = Completed();
    // The steps may stand in any order. Of 10, 50 and 100 with only 10 completed, this finds 50;
    // with all completed, 100. While completed is false an open step exists, so current is set by
    // the end.
    for (const Ptr<AchievementStep>& step : _steps) {
        if (completed) {
            if (!current || step->Objective() > current->Objective()) current = step.get();
        } else if (!step->Completed() && (!current || step->Objective() < current->Objective())) {
            current = step.get();
        }
    }
    return *const_cast<AchievementStep*>(current);
}

std::string Achievement::GetTitle() const {
    std::string title = Translations::Translate(_data->Title());
    if (_airport) title = ReplacePlaceholder(std::move(title), "#AIRPORT", _airport->DisplayedName());
    return title;
}

std::string Achievement::GetDescription(const AchievementStep& step) const {
    std::string text =
        ReplacePlaceholder(Translations::Translate(_data->Description()), "#VARIABLE", ToText(step.Objective()));
    if (_airport) text = ReplacePlaceholder(std::move(text), "#AIRPORT", _airport->DisplayedName());
    return text;
}

std::vector<AchievementStepRow> Achievement::Save() const {
    std::vector<AchievementStepRow> rows;
    for (const Ptr<AchievementStep>& step : _steps) {
        // Each row repeats the progress of the whole achievement, and Restore takes it from the
        // first.
        AchievementStepRow row{
            .Id = Id(), .Objective = step->Objective(), .Progress = _progress.Value(), .Collected = step->Collected()};
        row.SetCompletionDate(step->CompletionDate());
        rows.push_back(std::move(row));
    }
    return rows;
}

void Achievement::Restore(const std::vector<AchievementStepRow>& rows) {
    if (rows.empty()) return;
    for (const AchievementStepRow& row : rows) {
        const auto step = std::ranges::find_if(_steps, [&](const Ptr<AchievementStep>& candidate) {
            return std::abs(candidate->Objective() - row.Objective) < kObjectiveTolerance;
        });
        if (step != _steps.end()) (*step)->Restore(row);
    }
    // Comes after the rows, so steps restored as completed are not announced again. A step without
    // a row may complete now: with progress 60 and rows for 10 and 100, a step at 50 gets the
    // present date and its event.
    SetProgress(rows.front().Progress);
}

void Achievement::Reset() {
    for (const Ptr<AchievementStep>& step : _steps) step->Reset();
    // Set directly, since SetProgress ignores a lower value.
    _progress.SetValue(0);
    onUpdate->OnNext(this);
}

}  // namespace paxhaven
