/*
 * Fills the panels below the header from one list of flights. The terminal's grades are worked out
 * from the flights themselves, while thoughts, spendings and needs are looked up in the saved
 * performance rows by flight id, merged by what they have in common and turned into rows of the
 * scene. A panel that makes rows clears their parent first, so Populate can run again after each
 * change of filter. An empty list is normal input and brings up a notice, or dashes in place of
 * grades.
 */
#include "ui/simviews/paxoverview/pax_overview_panels.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/service_ids.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/logging/logs.h"
#include "save/tables/flight_performance_queries.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "ui/simviews/paxoverview/pax_overview_window.h"
#include "ui/simviews/paxoverview/pax_overview_window_config.h"
#include "ui/simviews/rows.h"

namespace paxhaven {
namespace {

std::vector<std::string> IdsOf(const PaxOverviewFlights& flights) {
    std::vector<std::string> ids;
    for (const PaxOverviewFlight& flight : flights) ids.push_back(flight.FlightId);
    return ids;
}

// A running average that gives 0 when nothing was added. Where no value and a true 0 must be told
// apart, look at Count, as ExpectationOf does.
struct Mean {
    void Add(float value) {
        Sum += value;
        ++Count;
    }
    float Value() const { return Count == 0 ? 0 : Sum / static_cast<float>(Count); }

    float Sum = 0;
    int Count = 0;
};

}  // namespace

/// Shows its panel while its toggle is on.
class TogglePanelButton final : public Component {
    REFLECTED(TogglePanelButton, Component);

    void OnCreate() override {
        _toggle->OnValueChanged().Subscribe([this](bool isOn) { _panel->SetActive(isOn); }).AddTo(this);
    }

    Ref<Toggle> _toggle;
    Ref<SceneObject> _panel;
};

REFLECT(TogglePanelButton, _toggle, _panel);
REFLECT(PaxOverviewTerminalQuality, _signRanking, _delayRanking, _densityRanking, _signBackground, _delayBackground,
        _densityBackground);
REFLECT(PaxOverviewThought, _paxPercentage, _text, _actionIcon, _stateIcon);
REFLECT(PaxOverviewThoughtsPanel, _thoughtTemplate, _thoughtsParent, _noDataToDisplay);
REFLECT(UIPaxSpendings, _icon, _title, _spendings);
REFLECT(PaxOverviewSpendings, _spendingsParent, _noDataToDisplay, _paxSpendings, _averageSpendings);
REFLECT(PaxOverviewNeedsItem, _title, _percentage, _icon, _satisfaction, _expected, _achieved);
REFLECT(PaxOverviewNeeds, _item, _parent, _noDataToDisplay);

void PaxOverviewTerminalQuality::Populate(const PaxOverviewFlights& flights) {
    Mean speed, density;
    for (const PaxOverviewFlight& flight : flights) {
        const AirlinePaxSatisfaction& profile =
            *ContractManager::GetContract(flight.ContractId)->GetAirline()->PaxSatisfaction();
        const auto points = static_cast<float>(profile.PointsTerminal());
        // The airline's ratio says which part of the terminal's points goes to speed, and the
        // score is measured against that part: with 40 points and a ratio of 0.25 the full score
        // is 10, so an average of 8 counts as 0.8. Density works the same way. Each flight adds
        // one value, however many passengers it had.
        speed.Add(flight.AveragePaxSatisfactionSpeed / (profile.TerminalSpeedRatio() * points));
        density.Add(flight.AveragePaxSatisfactionDensity / (profile.TerminalDensityRatio() * points));
    }
    // Without flights both means are 0, which would pass for a real grade, so a white dash is
    // shown instead.
    const auto show = [&](Text& letter, Image& background, Ranking ranking) {
        const Color color = flights.empty() ? Color::White() : Config().GetColor(ranking);
        letter.SetText(flights.empty() ? "-" : RankingExtensions::Convert(ranking));
        letter.SetColor(color);
        background.SetColor(color);
    };
    // Walking always earns its full share.
    show(*_signRanking, *_signBackground, Ranking::A);
    show(*_delayRanking, *_delayBackground, Config().GetRankingByValue(speed.Value()));
    show(*_densityRanking, *_densityBackground, Config().GetRankingByValue(density.Value()));
}

std::optional<PaxThoughtLook> PaxOverviewThought::LookOf(const PaxThoughtShare& thought,
                                                         const PaxOverviewWindowConfig& config) {
    // Logs the reason and returns the empty result, so that each check below can leave in a single
    // statement.
    const auto leftOut = [&](std::string_view missing) {
        Logs::PAX.Error().Write("The thought of {} at satisfaction level {} is not shown: {}", thought.Target,
                                thought.Satisfaction, missing);
        return std::nullopt;
    };
    // The target is saved as text and has to become an enum value before the settings can be asked
    // for its words.
    const std::optional<PaxThoughtTarget> target = ParseEnum<PaxThoughtTarget>(thought.Target);
    if (!target) return leftOut("there is no such target");
    std::optional<std::string> text = config.GetThoughtText(*target, thought.Satisfaction);
    if (!text) return leftOut("the passenger overview has no text for it");
    const PaxSatisfactionConfig& looks = GamePaxSatisfaction::Config();
    const PaxSatisfactionStateThoughtConfig* emotions = looks.GetElement(PaxThoughtState::EmotionResult);
    if (!emotions) return leftOut("the passengers' satisfaction settings have no EmotionResult state");
    const std::vector<WeightedIconPerValue>& faces = emotions->IconPerValues();
    // The level is used as an index into the faces. The check for negative levels has to come
    // before the cast, which would turn -1 into a huge unsigned number.
    if (thought.Satisfaction < 0 || thought.Satisfaction >= std::ssize(faces))
        return leftOut("the EmotionResult state has no band of that level");
    const WeightedIconPerValue& face = faces[static_cast<std::size_t>(thought.Satisfaction)];
    if (!face.Icon) return leftOut("the EmotionResult band of that level has no icon");
    // The colour is the one at the upper end of the level's band, held within 0 and 1.
    return PaxThoughtLook{*target, std::move(*text), face.Icon,
                          looks.GetGlobalSatisfactionColor(Clamp01(face.MaxValue))};
}

void PaxOverviewThought::Init(const PaxThoughtShare& thought, const PaxThoughtLook& look, int totalPaxCount) {
    // These two are judged in three areas of the terminal.
    const int chances =
        look.Target == PaxThoughtTarget::Density || look.Target == PaxThoughtTarget::Pathfinding ? 3 : 1;
    // One passenger can add up to three thoughts on such a target, so the count is measured
    // against three chances each: 150 thoughts among 100 passengers are 150 / 300, or 50%. For
    // other targets the same 150 would be clamped to 100%.
    const float share = Clamp01(static_cast<float>(thought.Count) / static_cast<float>(totalPaxCount * chances));
    _paxPercentage->SetText(Numbers::ToPercentageDisplay(share) + "<sprite=11>");
    _text->SetText(look.Text);
    _actionIcon->SetSprite(PaxThoughtTargetExtensions::GetIcon(look.Target));
    _stateIcon->SetSprite(look.Face);
    _stateIcon->SetColor(look.FaceColor);
}

std::vector<PaxThoughtShare> PaxOverviewThoughtsPanel::Summarize(
    const std::vector<FlightPerformancePaxThoughtRow>& rows, int totalPaxCount, float minimumShare) {
    constexpr int kFirstGoodLevel = 3;
    std::vector<PaxThoughtShare> thoughts;
    for (const FlightPerformancePaxThoughtRow& row : rows) {
        // Rows belong together when both target and level match; the same target at another level
        // stays a thought of its own.
        auto same = std::ranges::find_if(thoughts, [&](const PaxThoughtShare& thought) {
            return thought.Target == row.ThoughtTarget && thought.Satisfaction == row.ThoughtSatisfaction;
        });
        // The iterator is taken from insert because growing the vector can invalidate the old one.
        // A new entry starts with a count of 0, so the line below adds the first row just like the
        // later ones.
        if (same == thoughts.end()) same = thoughts.insert(same, {row.ThoughtTarget, row.ThoughtSatisfaction});
        same->Count += row.ThoughtCount;
    }
    // Measured per passenger, without the three chances that Init allows for: 30 thoughts on
    // density among 1000 passengers count as 0.03 here, while their row shows a share of 0.01. A
    // thought exactly at the minimum stays.
    std::erase_if(thoughts, [=](const PaxThoughtShare& thought) {
        return static_cast<float>(thought.Count) / static_cast<float>(totalPaxCount) < minimumShare;
    });
    // The level decides first, and the negated count turns the order round below the first good
    // level. At level 1, counts of 5 and 20 come out as 20, 5; at level 4 they come out as 5, 20.
    // Equal pairs keep the order in which their rows were read.
    std::ranges::stable_sort(thoughts, {}, [](const PaxThoughtShare& thought) {
        return std::pair(thought.Satisfaction, thought.Satisfaction < kFirstGoodLevel ? -thought.Count : thought.Count);
    });
    return thoughts;
}

void PaxOverviewThoughtsPanel::Populate(const PaxOverviewFlights& flights) {
    ClearRows(*_thoughtsParent);
    const int passengers = CountPassengers(flights);
    const auto rows = Saved<FlightPerformanceQueries>().SelectPaxThoughts(IdsOf(flights));
    for (const PaxThoughtShare& thought :
         Summarize(rows, passengers, Config().MinimumPaxPercentageToDisplayThought())) {
        // The look is settled before the row is made, so a thought with incomplete settings leaves
        // no half-filled row behind.
        if (const std::optional<PaxThoughtLook> look = PaxOverviewThought::LookOf(thought, Config()))
            Instantiate(_thoughtTemplate, _thoughtsParent)->Init(thought, *look, passengers);
    }
    // The notice depends on the flights and not on the rows, so it stays hidden when there were
    // flights but their thoughts were all too rare to list.
    _noDataToDisplay->SetActive(flights.empty());
}

void UIPaxSpendings::Initialize(const PaxServiceConfig& service, std::int64_t amount) {
    _icon->SetSprite(service.GetServiceIcon());
    _title->SetText(service.GetServiceName());
    _spendings->SetText(Utils::DisplayDollarValue(amount));
}

void PaxOverviewSpendings::Populate(const PaxOverviewFlights& flights) {
    ClearRows(*_spendingsParent);
    OrderedMap<std::string, std::int64_t> amounts;
    std::int64_t total = 0;
    for (const FlightPerformancePaxSpendingRow& row :
         Saved<FlightPerformanceQueries>().SelectPaxSpendings(IdsOf(flights))) {
        // Several flights can have sold the same service, so amounts are added up by tag first and
        // each service gets one row.
        amounts[row.ServiceTag] += row.Amount;
        total += row.Amount;
    }
    for (const auto& [serviceTag, amount] : amounts)
        Instantiate(_paxSpendings, _spendingsParent)->Initialize(*Config().GetService(serviceTag), amount);
    _averageSpendings->SetText(Utils::DisplayDollarValue(total));
    _noDataToDisplay->SetActive(flights.empty());
}

void PaxOverviewNeedsItem::Init(const PaxServiceConfig& service, float expectation, float score,
                                const PaxOverviewWindowConfig& config) {
    const Ranking ranking = config.GetRankingByValue(score);
    _title->SetText(service.GetServiceName());
    _icon->SetSprite(service.GetServiceIcon());
    _expected->SetFillAmount(expectation);
    // The expected bar must be set first, since its fill is read back here. An expectation of 0.8
    // with a score of 0.5 fills 0.4, half the length of the expected bar, while the text gives the
    // score itself, 50%.
    _achieved->SetFillAmount(score * _expected->FillAmount());
    _percentage->SetText(Numbers::ToPercentageDisplay(score));
    _percentage->SetColor(config.GetColor(ranking));
    _satisfaction->SetSprite(config.GetFace(ranking));
    _satisfaction->SetColor(config.GetColor(ranking));
}

std::optional<float> PaxOverviewNeeds::ExpectationOf(const PaxServiceConfig& service) const {
    const bool isHygiene = service.Id() == ServiceIds::HygienePaxServiceId;
    const Ref<Airline>& chosen = _mainWindow->CurrentAirline();
    Mean overall;
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines()) {
        // Locked airlines never count. A chosen airline leaves only itself; with none chosen, each
        // unlocked one takes part.
        if (!airline->IsUnlocked().Value() || (chosen && airline->GetAirline() != chosen)) continue;
        Mean own;
        for (const auto& expectation : airline->GetAirline()->PaxSatisfaction()->Expectations()) {
            if (expectation.PaxService()->Id() != service.Id()) continue;
            // Hygiene puts each ratio straight into the overall mean. Other services are averaged
            // within an airline first, so that one with several entries still counts once: 0.2 and
            // 0.4 from one airline and 0.9 from another give (0.3 + 0.9) / 2 = 0.6, not 0.5.
            isHygiene ? overall.Add(expectation.Ratio()) : own.Add(expectation.GetDisplayIndicatorPercentage());
        }
        // An airline that does not ask for the service is skipped, as the 0 of its empty mean
        // would pull the average down.
        if (own.Count > 0) overall.Add(own.Value());
    }
    return overall.Count > 0 ? std::optional(overall.Value()) : std::nullopt;
}

void PaxOverviewNeeds::Populate(const PaxOverviewFlights& flights) {
    ClearRows(*_parent);
    // Each saved row adds one score to the mean of its service, whatever the size of its flight.
    OrderedMap<std::string, Mean> scores;
    for (const FlightPerformancePaxNeedsRow& row : Saved<FlightPerformanceQueries>().SelectPaxNeeds(IdsOf(flights)))
        scores[row.ServiceTag].Add(row.ServiceScore);
    for (const auto& [serviceTag, score] : scores) {
        const PaxServiceConfig& service = *Config().GetService(serviceTag);
        // A service that no airline on show asks for gets no row, even if scores were saved for
        // it.
        if (const std::optional<float> expectation = ExpectationOf(service))
            Instantiate(_item, _parent)->Init(service, *expectation, Clamp01(score.Value()), Config());
    }
    _noDataToDisplay->SetActive(flights.empty());
}

}  // namespace paxhaven
