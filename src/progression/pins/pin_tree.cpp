/*
 * Connects the active pin flows with the anchors that show them. Flows write their priority into a
 * tree under their paths, and an anchor follows the value at its own path. From that number it
 * finds the flow, the flow's view for the path and, where it stands on an element, whether that
 * element is affected. The result goes to the scheduler as a request; once a place is granted, the
 * anchor emits the model and a setter passes it to a model holder or to the world's pool of pins.
 * Removal runs back along the same way.
 */
#include "progression/pins/pin_tree.h"

#include "airport/buildables/buildable.h"
#include "airport/builder/catalog/builder_badges.h"
#include "app/config/buildables/buildable_configuration.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/badges/reactive_tree.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/render/material.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "progression/pins/pin_flows.h"
#include "progression/pins/pin_model.h"
#include "progression/pins/pin_scheduler.h"
#include "ui/equipmentpopups/framework/equipment_popup_info_container.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/reactive_view_holders.h"
#include "ui/worlditems/controllers/actor_controllers.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

Static<Ref<PinTreeHolder>> treeHolder;

/// The flow and view that an anchor shows, and the element it stands on.
struct Choice {
    Ref<PinFlowConfig> flow;
    // Null means that no pin is to be shown, even when a flow is set.
    const PinViewConfig* view = nullptr;
    std::string targetId;

    // Lets DistinctUntilChanged drop a repeated choice, which would otherwise take the pin away
    // and schedule it anew. Views are compared by address.
    bool operator==(const Choice&) const = default;
};

}  // namespace

REFLECT(PinTreeHolder, tree, lib);
REFLECT(PinLauncher, treeHolder);
REFLECT(PinExteriorBuildablePathHolder);
REFLECT(PinBuilderItemPathHolder, viewHolder);
REFLECT(BuildablePinElementIdHolder);
REFLECT(PinModelBinder);
REFLECT(PinModelHolderSetter, pinModelBinder, modelHolder);
REFLECT(BuildablePinModelHolderSetter, pinModelBinder);

// The tree.

Ref<PinTreeHolder> PinTreeHolder::Instance() {
    return *treeHolder;
}

void PinTreeHolder::OnCreate() {
    // The holder that came first stays; a later one destroys itself before it can take over the
    // static reference.
    if (*treeHolder && treeHolder->Get() != this) return DestroyImmediate(this);
    *treeHolder = this;
}

void PinTreeHolder::AddFlow(const PinFlowConfig& flow) {
    Log::Info(fmt::format("Pin Debug add flow: {} ({})", flow.Name(), flow.GetType().Name()));
    // The priority is all that the tree knows of a flow. An anchor later uses the number to find
    // the flow in the library, so it has to identify one flow there.
    for (const std::string& key : flow.PinPathActivators()) tree->AddOrUpdate(key, flow.Priority());
}

void PinTreeHolder::RemoveFlow(const PinFlowConfig& flow) {
    Log::Info(fmt::format("Pin Debug remove flow: {} ({})", flow.Name(), flow.GetType().Name()));
    for (const std::string& key : flow.PinPathActivators()) tree->Remove(key);
}

void PinTreeHolder::ClearFlowAndRestartListening() {
    // Clearing comes first, because the flows add themselves again once the library listens; the
    // other order could wipe out what they have just added.
    tree->Clear();
    lib->StartListeningToAllConfigs().AddTo(&GetSceneObject());
}

Observable<int> PinTreeHolder::ObserveNotificationValueChange(const std::string& key) const {
    return tree->ObserveNotificationValueChange(key);
}

void PinLauncher::OnGameReady() {
    treeHolder->ClearFlowAndRestartListening();
}

// Paths and elements.

void PinExteriorBuildablePathHolder::OnStart() {
    buildable = GetComponentInParent<Buildable>();
    // For the id fuel_depot the path is exterior/buildable/fuel_depot. Without a building among
    // the parents the path stays unset, and the anchor then points at no flow.
    if (buildable) path.SetValue(std::string(BasePath) + buildable->Configuration()->Id());
}

std::string PinBuilderItemPathHolder::GetBuildableSubPath(const Buildable& buildable) {
    return ReactiveTree::GetPath("builder", ToLowerAscii(ToString(buildable.Configuration()->Category())),
                                 buildable.BuildableId());
}

void PinBuilderItemPathHolder::UpdatePath(const std::vector<std::string>& keys) {
    path.SetValue(ReactiveTree::GetPath(keys));
}

void PinBuilderItemPathHolder::OnEnable() {
    const auto side = UIManager::Instance()->IsExteriorView().Select(
        [](bool exterior) { return UIBuilderNotificationManager::GetInteriorExteriorName(exterior); });
    const auto card = viewHolder->ObserveBindData<Buildable>().Select(
        [](const Ref<Buildable>& buildable) { return GetBuildableSubPath(*buildable); });
    // The catalogue stays alive while it is closed: its cards must not keep the few places of the pins meanwhile.
    const Ref<UIScreen> catalogue = GetComponentInParent<UIScreen>();
    // A card outside any screen counts as in sight. The constant stream is needed, because
    // CombineLatest delivers nothing until each of its sources has given a value.
    const Observable<bool> shown =
        catalogue ? Observable<bool>(catalogue->IsVisible()) : Observable<bool>::Return(true);
    CombineLatest(side, card, shown)
        .Subscribe([this](const std::string& view, const std::string& item, bool inSight) {
            if (!inSight) return path.SetValue(std::nullopt);
            // The item is already a path of several parts, such as builder/service/fuel_depot; the
            // side in view is put in front of it.
            UpdatePath({view, item});
        })
        .AddToOnDisable(this);
}

void PinBuilderItemPathHolder::OnDisable() {
    // A card back in the list's pool stands for nothing, so that its pin leaves its place to another.
    path.SetValue(std::nullopt);
}

std::string BuildablePinElementIdHolder::ElementId() const {
    Ref<Buildable> owner = buildable ? buildable : GetComponentInParent<Buildable>();
    // The popup is asked only when no building encloses the anchor, so a building's own pins never
    // take the id of the one shown in the popup.
    if (!owner)
        if (const Ref<EquipmentPopupInfoContainer> popup = GetComponentInParent<EquipmentPopupInfoContainer>())
            owner = popup->ShownBuildable();
    return owner ? owner->UID() : std::string();
}

// The anchor.

Ref<PinFlowLibrary> PinModelBinder::PinFlowLibrary() {
    const Ref<PinTreeHolder> holder = PinTreeHolder::Instance();
    return holder ? holder->Library() : nullptr;
}

void PinModelBinder::OnGameReady() {
    // Only components on the anchor's own object are searched, and the first match wins. Without
    // one, the pin is not tied to an element.
    for (const Ref<Behaviour>& each : GetComponents<Behaviour>())
        if (auto* holder = dynamic_cast<IPinElementIdHolder*>(each.Get())) {
            elementIdHolder = holder;
            // The raw interface pointer says nothing about its component's lifetime, so the
            // component is held beside it.
            _elementIdOwner = each;
            break;
        }
    IPinPathHolder* pathHolder = nullptr;
    // Unlike the element's id, the path may come from further up the hierarchy, so several anchors
    // can share one path holder.
    for (const Ref<Behaviour>& each : GetComponentsInParent<Behaviour>())
        if ((pathHolder = dynamic_cast<IPinPathHolder*>(each.Get()))) break;
    if (!pathHolder) return Logs::Pins.Error().Context(this).Write("A pin anchor has no path.");

    using Place = std::pair<int, std::string>;
    // A change of path drops the observation of the old one. The throttle lets a burst settle:
    // when a new path gives -1 and then 7 at once, only 7 goes on, and if the place is the same as
    // before, nothing happens at all. Without it the pin would be removed and scheduled again on
    // every such change.
    pathHolder->PinPath()
        .SelectSwitch([](const std::optional<std::string>& path) -> Observable<Place> {
            const Ref<PinTreeHolder> holder = PinTreeHolder::Instance();
            // The -1 put in front of the whole stream still goes through, so the anchor begins
            // without a pin.
            if (!holder) return Observable<Place>::Never();
            // A path that is no longer known, as that of a card gone from its list, points at no flow.
            if (!path) return Observable<Place>::Return(Place{-1, std::string()});
            // Starts from no flow: a path without leaves delivers nothing, and a card given another buildable would
            // keep the pin of its last one.
            return holder->ObserveNotificationValueChange(*path).StartWith(-1).Select(
                [path = *path](int priority) { return Place{priority, path}; });
        })
        .StartWith(Place{-1, std::string()})
        .ThrottleFrame(1)
        .DistinctUntilChanged()
        .SelectSwitch([this](const Place& place) -> Observable<Choice> {
            const auto [flow, view] = SelectFlowAndView(place.first, place.second);
            // An anchor without an element id takes the view as it is, with an empty target. A
            // missing flow or view is passed on too, since that is what clears an earlier pin.
            if (!elementIdHolder || !flow || !view) return Observable<Choice>::Return(Choice{flow, view, {}});
            const std::string id = elementIdHolder->ElementId();
            // Starts without a view, so that an earlier pin is taken away first.
            return flow->AffectedIds()
                .Select([flow, view, id](const std::vector<std::string>& ids) {
                    // Runs again whenever the flow's list changes: with the id b2, the list b1, b2
                    // gives the view, and a later list of only b1 takes the pin away.
                    const bool affected = std::ranges::find(ids, id) != ids.end();
                    return Choice{flow, affected ? view : nullptr, id};
                })
                .StartWith(Choice{flow, nullptr, {}})
                .DistinctUntilChanged();
        })
        .Subscribe([this](const Choice& choice) { SetPinModel(choice.flow, choice.view, choice.targetId); })
        .AddTo(this);
}

void PinModelBinder::OnDestroy() {
    // Drops a waiting request as well as a shown pin, so that the scheduler does not give a place
    // to an anchor that is gone.
    Remove();
}

std::pair<Ref<PinFlowConfig>, const PinViewConfig*> PinModelBinder::SelectFlowAndView(int priority,
                                                                                      const std::string& path) const {
    const Ref<PinFlowConfig> flow = GetFlowFromPriority(priority);
    if (!flow) return {nullptr, nullptr};
    // The tree also reports flows registered below the path, while the view must be listed for
    // exactly this path. The highest flow can therefore have no view here, and no lower flow is
    // tried in its place.
    return {flow, GetViewFromFlow(*flow, path)};
}

Ref<PinFlowConfig> PinModelBinder::GetFlowFromPriority(int priority) {
    // The tree gives -1 for no flow, which is normal and not logged. A positive number that the
    // library does not know is logged as an error.
    if (priority < 1) return nullptr;
    const Ref<paxhaven::PinFlowLibrary> library = PinFlowLibrary();
    const Ref<PinFlowConfig> flow = library ? library->GetConfig(priority) : nullptr;
    if (!flow) Logs::Pins.Error().Write("Pin flow not found in library: {}", priority);
    return flow;
}

const PinViewConfig* PinModelBinder::GetViewFromFlow(const PinFlowConfig& config, const std::string& path) {
    const auto& views = config.PinDictionary();
    const auto found = views.find(path);
    return found == views.end() ? nullptr : found->second;
}

void PinModelBinder::SetPinModel(const Ref<PinFlowConfig>& flow, const PinViewConfig* view,
                                 const std::string& targetId) {
    // An anchor holds one pin: a pin of its earlier flow would otherwise keep one of the few places.
    Remove();
    // Leaving after the removal is how an anchor is emptied: a choice without a view takes the old
    // pin away and asks for nothing new.
    if (!flow || !view) return;
    const Ref<paxhaven::PinFlowLibrary> library = PinFlowLibrary();
    auto model =
        Make<PinModel>(flow->Priority(), view->Path().value_or(""), targetId,
                       library ? library->GetColor(flow->Level()) : nullptr, view->Icon(), view->ActionOnTap());
    // The anchor itself is the key by which RemovePin later finds this request, whether it is
    // waiting or shown.
    if (const Ref<PinScheduler>& scheduler = PinScheduler::Instance()) scheduler->SchedulePin(flow, model, this);
}

void PinModelBinder::SetModel(const Ptr<PinModel>& model) {
    // Listeners subscribe when they are enabled and a subject does not replay, so a model sent
    // before that does not reach them later.
    if (!onAddSubject.HasObservers())
        Logs::Pins.Error().Write("Add is not listen in the PinModelBinder. The event will be lost.");
    onAddSubject.OnNext(model);
}

void PinModelBinder::Remove() {
    const Ref<PinScheduler>& scheduler = PinScheduler::Instance();
    // The event is raised only for a pin that had a place. One that was still waiting never
    // reached the listeners, so they have nothing to undo.
    if (scheduler && scheduler->RemovePin(this)) onRemoveSubject.Trigger();
}

// Model holders.

void PinModelHolderSetter::OnEnable() {
    pinModelBinder->OnAddObservable()
        .Subscribe([this](const Ptr<PinModel>& model) { modelHolder->SetModel(model); })
        .AddToOnDisable(this);
    pinModelBinder->OnRemoveObservable().Subscribe([this] { modelHolder->SetModel(nullptr); }).AddToOnDisable(this);
}

void PinModelHolderSetter::OnDisable() {
    // The subscriptions end with the disabling, so a removal after it would go unheard; the holder
    // is emptied now to keep no old pin.
    if (modelHolder) modelHolder->SetModel(nullptr);
}

Observable<bool> BuildablePinModelHolderSetter::ShowObservable(const Ref<Buildable>& buildable) {
    // Carries changes only: nothing is delivered until the building is first picked up, put down
    // or put back, so a listener needs its own starting value.
    return buildable->PickedUp()
        .Select([](Unit) { return false; })
        .Merge(buildable->PlacementCancelled().Select([](Unit) { return true; }))
        .Merge(buildable->Placed().Select([](Unit) { return true; }));
}

void BuildablePinModelHolderSetter::OnEnable() {
    if (!buildable) buildable = GetComponentInParent<Buildable>();
    pinModelBinder->OnAddObservable()
        .Subscribe([this](const Ptr<PinModel>& model) {
            // Only one pooled pin is kept, so the earlier one goes back before its reference is
            // overwritten.
            Release();
            // A copy is made, so the payload set below does not touch the model that the scheduler
            // holds.
            auto pooled =
                Make<PooledPinModel>(*model, Ref<paxhaven::Transform>(&GetTransform()), ShowObservable(buildable));
            // The building's id becomes the payload, which tells the tap action which building was
            // meant.
            pooled->SetPayload(buildable->UID());
            // Release must hand the pool this same object, so it is kept from here on.
            currentPin = pooled;
            if (const Ref<UIWorldItemPinController>& pins = UIWorldItemPinController::Instance())
                pins->ShowPin(pooled, !buildable->IsInterior());
        })
        .AddToOnDisable(this);
    pinModelBinder->OnRemoveObservable().Subscribe([this] { Release(); }).AddToOnDisable(this);
}

void BuildablePinModelHolderSetter::Release() {
    if (!currentPin) return;
    // Without the displayer the pin is not handed back and only the reference is dropped.
    if (UIElementDisplayer::Instance())
        if (const Ref<UIWorldItemPinController>& pins = UIWorldItemPinController::Instance()) pins->Release(currentPin);
    currentPin = nullptr;
}

}  // namespace paxhaven
