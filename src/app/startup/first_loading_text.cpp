/*
 * Turns the loading steps under way into translated lines of text. The manager's step collection
 * drives a parallel list: an added step appends its text, and a removed one takes out the text at
 * its index. A text from the simulation replaces the whole list.
 */
#include "app/startup/first_loading_text.h"

#include "app/startup/first_loading_manager.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

namespace {

// The member pointer lets one lookup serve both pair types, whose step fields have different
// names.
template <class Pair, class Step>
std::string TextOf(const std::vector<Pair>& pairs, Step Pair::* field, Step step) {
    const auto found = std::ranges::find(pairs, step, field);
    // When a step is listed twice, the first pair wins.
    return found == pairs.end() ? ToString(step) : Translations::Translate(found->localizationKey);
}

}  // namespace

REFLECT(LoadingStepKeyPair, loadingStep, localizationKey);
REFLECT(DownloadStepKeyPair, downloadingStep, localizationKey);
REFLECT(LoadingInfo, _loadingStepKeys, _downloadingStepKeys);
REFLECT(FirstLoadingText, _loadingInfo);

std::string LoadingInfo::GetLocalizedLoadingStepText(LoadingStep step) const {
    return TextOf(_loadingStepKeys, &LoadingStepKeyPair::loadingStep, step);
}

std::string LoadingInfo::GetLocalizedDownloadingStepText(DownloadStep step) const {
    return TextOf(_downloadingStepKeys, &DownloadStepKeyPair::downloadingStep, step);
}

void FirstLoadingText::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base's OnCreate can leave this object no longer alive, and it must not subscribe then.
    if (!IsAlive()) return;
    using Change = CollectionItemEvent<LoadingStep>;
    const ReactiveCollection<LoadingStep>& steps = FirstLoadingManager::Instance()->State();
    const auto add = [this](const Change& step) {
        _loadingTexts.Add(_loadingInfo->GetLocalizedLoadingStepText(step.Value));
    };
    // By place rather than by text: a downloaded translation may have changed the text meanwhile.
    const auto remove = [this](const Change& step) {
        // A simulation text may have shortened the list: with one text left, removing the step at
        // index 2 is skipped.
        if (step.Index < _loadingTexts.Count()) _loadingTexts.RemoveAt(step.Index);
    };
    steps.ObserveAdd().Subscribe(add).AddTo(this);
    steps.ObserveRemove().Subscribe(remove).AddTo(this);
    LightSimulation::SimulationState()
        .SkipFirst()
        .Subscribe([this](const std::string& text) {
            if (text.empty()) return;
            _loadingTexts.Clear();
            _loadingTexts.Add(text);
        })
        .AddTo(this);
}

}  // namespace paxhaven
