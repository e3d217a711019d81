/*
 * Connects the concerns reported by activators to the pin tree, and runs the scene components
 * around the pins. A PinFlowConfig listens to its activator and to the player's level, and enters
 * or leaves the PinTreeHolder when their joint answer changes. PinFlowLibrary starts all flows
 * together, finds them by priority and checks their content. The components publish where an
 * anchor stands while it is drawn, fold the pins through state shared by static methods, and
 * switch the container of the pins on and off.
 */
#include "progression/pins/pin_flows.h"

#include <ranges>

#include "datastores/badges/reactive_tree.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "foundation/logging/logs.h"
#include "progression/pins/pin_actions.h"
#include "progression/pins/pin_scheduler.h"
#include "progression/pins/pin_views.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {
namespace {

// Kept outside the component so that the static methods can reach the state without an instance.
// All toggle buttons share this one slot, and the one created last provides the transform.
struct FoldButton {
    ReactiveProperty<bool> displayPins;
    Ref<paxhaven::Transform> transform;
};
Static<FoldButton> foldButton;

}  // namespace

REFLECT(PinPathAsset, _path);
REFLECT(PinViewConfig, _path, OPTIONAL(_icon), OPTIONAL(_actionOnTap));
REFLECT(PinLevelColor, Level, Material);
REFLECT(PinFlowActivator);
REFLECT(PinFlowConfig, _maxDisplayedPinPerFlow, _minLevelInclusive, _maxLevelInclusive, _priority, _level, _pins,
        OPTIONAL(_activator));
REFLECT(PinFlowLibrary, _maxPinDisplayedCount, _pinLevelColors, _configs);
REFLECT(ConstantPinPathHolder, _pinPathAsset);
REFLECT(TogglePinVisibleButton, _booleanButton);
REFLECT(MainPinEnabler);

std::optional<std::string> PinViewConfig::Path() const {
    if (!_path) return std::nullopt;
    return _path->PinPath();
}

PinTap PinViewConfig::ActionOnTap() const {
    // Without an action the result is an empty function, so a caller can tell that a tap does
    // nothing.
    if (!_actionOnTap) return {};
    // The callback holds the action itself and not this config, which sits in a vector and may
    // move when a pin is added.
    return [action = _actionOnTap](const std::optional<std::string>& payload, const Ref<SceneObject>& pin) {
        if (action) action->ActionOnTap(payload, pin);
    };
}

// Activators.

ReactiveCollection<std::string>& PinFlowActivatorUtils::Accumulator(ReactiveCollection<std::string>& ids,
                                                                    const std::pair<bool, std::string>& pair) {
    const auto& [active, id] = pair;
    // An id already listed keeps its place. That order matters, because FilterFirstIds shows the
    // ids at the front, those affected longest.
    if (active && !ids.Contains(id)) ids.Add(id);
    // A no often comes for an id that is not listed, for example when a building is removed that
    // never had the problem.
    if (!active) ids.Remove(id);
    return ids;
}

// The list is updated in the Select, before repeats are dropped. If A and then B become affected,
// the stream says true once, yet both ids are listed; it says false when the last one leaves. The
// list belongs to the activator and is cleared at each subscription, so one activator serves one
// live subscription at a time.
Observable<bool> PinFlowActivator::BuildPinStream(const Observable<std::pair<bool, std::string>>& events) {
    return Observable<bool>::Defer([this, events] {
               _affectedIds.Clear();
               return events.Select([this](const std::pair<bool, std::string>& pair) {
                   return !PinFlowActivatorUtils::Accumulator(_affectedIds, pair).IsEmpty();
               });
           })
        .DistinctUntilChanged();
}

// Flows.

const std::map<std::string, const PinViewConfig*>& PinFlowConfig::PinDictionary() const {
    // Built at first use. The map points into `_pins`, so it holds only while that vector stays
    // unchanged. Of two pins with the same path, the first is kept.
    if (!_pinDictionary) {
        _pinDictionary.emplace();
        for (const PinViewConfig& pin : _pins)
            if (const std::optional<std::string> path = pin.Path()) _pinDictionary->emplace(*path, &pin);
    }
    return *_pinDictionary;
}

const std::vector<std::string>& PinFlowConfig::PinPathActivators() const {
    if (_pinPathActivators) return *_pinPathActivators;
    std::vector<std::string> paths;
    for (const PinViewConfig& pin : _pins)
        if (std::optional<std::string> path = pin.Path()) paths.push_back(std::move(*path));
    // Descending order puts a longer path before its own beginning, so when a path is looked at,
    // the leaves below it are already in the list. For "hud/depot" and "hud/depot/truck", the
    // truck comes first and gets a leaf, and the depot is then found covered.
    std::ranges::stable_sort(paths, std::greater<>());
    _pinPathActivators.emplace();
    for (const std::string& path : paths) {
        // A path is covered by a leaf below it, not by a neighbour whose name merely begins like its own: the depot
        // and the large depot both need a leaf.
        const std::string below = path + "/";
        // The slash at the end of `below` makes this a test for whole path segments: "hud/depot/"
        // does not match a leaf under "hud/depotLarge".
        const bool covered = std::ranges::any_of(*_pinPathActivators,
                                                 [&](const std::string& taken) { return taken.starts_with(below); });
        // The priority ends the leaf, so flows that share a path still get leaves of their own.
        if (!covered) _pinPathActivators->push_back(ReactiveTree::GetPath(path, std::to_string(_priority)));
    }
    return *_pinPathActivators;
}

std::vector<std::string> PinFlowConfig::FilterFirstIds(const std::vector<std::string>& ids) const {
    // A limit below 1 means no limit. With a limit of 3, five ids give the first three, and two
    // ids come back unchanged.
    if (_maxDisplayedPinPerFlow < 1 || static_cast<int>(ids.size()) <= _maxDisplayedPinPerFlow) return ids;
    return {ids.begin(), ids.begin() + _maxDisplayedPinPerFlow};
}

Observable<std::vector<std::string>> PinFlowConfig::AffectedIds() const {
    // Needs an activator, unlike StartListening, which accepts a flow without one. The list is
    // read after the wait of one frame, so several changes within a run give one result with the
    // final state.
    const ReactiveCollection<std::string>& ids = _activator->AffectedIds();
    // At subscription, and after each run of changes, one frame later.
    return ids.ObserveCountChanged(true)
        .AsUnit()
        .Merge(ids.ObserveReplace().AsUnit())
        .ThrottleFrame(1)
        .Select([this, &ids](Unit) { return FilterFirstIds(ids.ToList()); });
}

bool PinFlowConfig::LevelIsValid(int level) const {
    return (_minLevelInclusive == 0 || level > _minLevelInclusive) &&
           (_maxLevelInclusive == 0 || level < _maxLevelInclusive);
}

Observable<bool> PinFlowConfig::ObserveLevel() const {
    const Ref<PlayerLevelManager>& levels = PlayerLevelManager::Instance();
    // Without a level manager the flow is judged once, as for a player of level 1, and is not
    // judged again.
    if (!levels) return Observable<bool>::Return(LevelIsValid(1));
    return levels->ObserverLevel().Select([this](int level) { return LevelIsValid(level); });
}

Subscription PinFlowConfig::StartListening() {
    if (!_activator) return {};
    // Nothing passes until both streams have given a value, so an activator that has seen no
    // object yet leaves the tree alone. The first value may be false, in which case RemoveFlow is
    // called for a flow that was not added.
    return CombineLatest(_activator->StartListening(), ObserveLevel())
        .Select([](bool applies, bool level) { return applies && level; })
        .DistinctUntilChanged()
        .Subscribe([this](bool on) {
            // Looked up at each change instead of being kept; while there is none, the change is
            // not passed on.
            const Ref<PinTreeHolder> holder = PinTreeHolder::Instance();
            if (!holder) return;
            on ? holder->AddFlow(*this) : holder->RemoveFlow(*this);
        });
}

void PinFlowConfig::AddPinViewConfig(const Ref<PinPathAsset>& path) {
    // Adding may move the pins in memory, which would leave the dictionary's pointers dangling.
    // Both caches are therefore dropped and rebuilt at the next call, and references obtained from
    // them earlier are no longer valid.
    _pins.push_back(PinViewConfig{path, nullptr, nullptr});
    _pinDictionary.reset();
    _pinPathActivators.reset();
}

// The library.

Ref<PinFlowConfig> PinFlowLibrary::GetConfig(int priority) const {
    // Filled at the first call and kept. Were two flows to share a priority, the first would be
    // found, which is why CheckContent demands that priorities differ.
    if (!_configDictionary) {
        _configDictionary.emplace();
        for (const Ref<PinFlowConfig>& config : _configs) _configDictionary->emplace(config->Priority(), config);
    }
    const auto found = _configDictionary->find(priority);
    if (found != _configDictionary->end()) return found->second;
    Logs::Pins.Error().Write("Couldn't find the PinFlowConfig for the priority {}", priority);
    return nullptr;
}

Ref<paxhaven::Material> PinFlowLibrary::GetColor(PinLevel level) const {
    for (const PinLevelColor& color : _pinLevelColors)
        if (color.Level == level) return color.Material;
    // Unlike an unknown priority in GetConfig, a level without a colour throws. CheckContent asks
    // for a colour for each level that a flow uses.
    throw std::out_of_range(fmt::format("no pin colour for the level {}", ToString(level)));
}

Subscription PinFlowLibrary::StartListeningToAllConfigs() const {
    // Owned by the returned subscription, so that disposing of it stops all flows at once.
    auto all = std::make_shared<CompositeDisposable>();
    for (const Ref<PinFlowConfig>& config : _configs) all->Add(config->StartListening());
    return Subscription([all] { all->Dispose(); });
}

void PinFlowLibrary::CheckContent(ContentCheck& check) const {
    std::set<int> priorities;
    for (const Ref<PinFlowConfig>& config : _configs) {
        check.Require(config->Priority() >= 1, "a pin flow's priority is 1 or more");
        check.Require(static_cast<bool>(config->Activator()), "a pin flow has no activator");
        // The insertion fails for a value already in the set: with priorities 3, 7 and 3, the
        // third flow is reported.
        check.Require(priorities.insert(config->Priority()).second, "two pin flows share a priority");
        const auto level = config->Level();
        check.Require(std::ranges::any_of(_pinLevelColors, [&](const PinLevelColor& c) { return c.Level == level; }),
                      "a pin flow's level has no colour");
    }
}

// Scene components.

void ConstantPinPathHolder::OnEnable() {
    // Without an asset no polling starts, and the path stays none.
    if (!_pinPathAsset) return;
    // Screens and popups stay alive while closed, and the information popup keeps the pages of every kind, hiding
    // those out of sight with their canvases: a control that is not drawn stands for nothing, so that its pin neither
    // keeps one of the few places nor counts on the HUD.
    const std::string path = _pinPathAsset->PinPath();
    // Visibility is polled at each update, and StartWith gives the first answer without waiting
    // for one. Since repeats are dropped, the path is set only when the control appears or
    // disappears. The polling ends on disable and starts anew at the next enable.
    EveryUpdate()
        .StartWith(Unit())
        .Select([this] { return Canvas::Shows(&GetSceneObject()); })
        .DistinctUntilChanged()
        .Subscribe(
            [this, path](bool shown) { _path.SetValue(shown ? std::optional<std::string>(path) : std::nullopt); })
        .AddToOnDisable(this);
}

void ConstantPinPathHolder::OnDisable() {
    // The polling has stopped by now or is about to, so it cannot be relied on to clear the path.
    _path.SetValue(std::nullopt);
}

ReactiveProperty<bool>& TogglePinVisibleButton::DisplayPins() {
    return foldButton->displayPins;
}

Ref<paxhaven::Transform> TogglePinVisibleButton::TogglePinTransform() {
    return foldButton->transform;
}

bool TogglePinVisibleButton::TryShowPins() {
    // Read before the flip, because it also picks the animation. The property changes first, so
    // whatever the animation reads from it is already the new state.
    const bool wereShown = DisplayPins().Value();
    DisplayPins().SetValue(!wereShown);
    wereShown ? PinAnimationManager::Instance().StartAnimationToHide()
              : PinAnimationManager::Instance().StartAnimationToShow();
    return true;
}

void TogglePinVisibleButton::OnCreate() {
    // Until a button has been created, TogglePinTransform has no transform to give.
    foldButton->transform = &GetTransform();
    _booleanButton->SetCallback([] { return TryShowPins(); });
}

void MainPinEnabler::OnStart() {
    const Ref<PinScheduler>& scheduler = PinScheduler::Instance();
    const Ref<UIManager>& ui = UIManager::Instance();
    // If either is missing, nothing is subscribed and the object keeps the active state it has.
    if (!scheduler || !ui) return;
    // The subscription is tied to the life of the scene object and not to its being enabled,
    // because its own handler switches that object off. Ended on disable, it could never switch
    // the object on again.
    CombineLatest(ui->IsExteriorView(), scheduler->ActivatedPins().ObserveCountChanged(true))
        .Select([](bool exterior, int count) { return exterior && count > 0; })
        .Subscribe([this](bool on) { GetSceneObject().SetActive(on); })
        .AddTo(&GetSceneObject());
}

}  // namespace paxhaven
