#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Buildable;
class ModelHolder;
class PXHReactiveViewHolder;
class NotificationPinTreeElement;
class PinFlowConfig;
class PinFlowLibrary;
class PinModel;
struct PinViewConfig;
class PooledPinModel;

/// The active pin flows by path: at each path, the highest priority of the flows registered at or under it.
class PinTreeHolder final : public Behaviour {
    REFLECTED(PinTreeHolder, Behaviour);

public:
    static Ref<PinTreeHolder> Instance();

    void AddFlow(const PinFlowConfig& flow);
    void RemoveFlow(const PinFlowConfig& flow);
    /// Starts from an empty tree, and lets every flow of the library add itself again.
    void ClearFlowAndRestartListening();
    /// The highest priority at or under the path, -1 once none is left.
    Observable<int> ObserveNotificationValueChange(const std::string& key) const;
    const Ref<PinFlowLibrary>& Library() const { return lib; }

private:
    void OnCreate() override;

    Ref<NotificationPinTreeElement> tree;
    Ref<PinFlowLibrary> lib;
};

/// Fills the tree when the game is ready.
class PinLauncher final : public GameReadyBehaviour {
    REFLECTED(PinLauncher, GameReadyBehaviour);

    void OnGameReady() override;

    Ref<PinTreeHolder> treeHolder;
};

/// Where an anchor is, as a path of the tree.
class IPinPathHolder {
public:
    /// None until it is known. (Components already have a Path: their place in the scene.)
    virtual const ReadOnlyReactiveProperty<std::optional<std::string>>& PinPath() const = 0;

    virtual ~IPinPathHolder() = default;
};

/// The element an anchor stands on, among those a flow affects.
class IPinElementIdHolder {
public:
    virtual std::string ElementId() const = 0;

    virtual ~IPinElementIdHolder() = default;
};

/// Over a building of the airport: "exterior/buildable/" and the building's kind.
class PinExteriorBuildablePathHolder final : public Behaviour, public IPinPathHolder {
    REFLECTED(PinExteriorBuildablePathHolder, Behaviour);

public:
    static constexpr std::string_view BasePath = "exterior/buildable/";
    const ReadOnlyReactiveProperty<std::optional<std::string>>& PinPath() const override { return path; }

private:
    void OnStart() override;

    Ref<Buildable> buildable;
    ReactiveProperty<std::optional<std::string>> path;
};

/// On a card of the builder's catalogue: the side in view, "builder", the card's category and its buildable's kind,
/// once the card has a buildable. It follows both while it is enabled, and stands for nothing while its card is out of
/// the list or the catalogue out of sight.
class PinBuilderItemPathHolder final : public Behaviour, public IPinPathHolder {
    REFLECTED(PinBuilderItemPathHolder, Behaviour);

public:
    const ReadOnlyReactiveProperty<std::optional<std::string>>& PinPath() const override { return path; }
    /// "builder", the category's name in lower case and the buildable's kind: builder/service/fuel_depot.
    static std::string GetBuildableSubPath(const Buildable& buildable);
    void UpdatePath(const std::vector<std::string>& keys);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<PXHReactiveViewHolder> viewHolder;
    ReactiveProperty<std::optional<std::string>> path;
};

/// The building an anchor stands on: the one among its parents or, on a control of the information popup, the one
/// that the popup shows, so that the control's pin stands for that building's concern and not for another's.
class BuildablePinElementIdHolder final : public Behaviour, public IPinElementIdHolder {
    REFLECTED(BuildablePinElementIdHolder, Behaviour);

public:
    std::string ElementId() const override;

private:
    Ref<Buildable> buildable;
};

/// A pin anchor: follows the tree at its path, picks the one flow that applies to it and asks the scheduler for its
/// pin.
class PinModelBinder final : public GameReadyBehaviour {
    REFLECTED(PinModelBinder, GameReadyBehaviour);

public:
    static Ref<PinFlowLibrary> PinFlowLibrary();

    /// By the scheduler, when the pin may show.
    void SetModel(const Ptr<PinModel>& model);
    void Remove();
    Observable<Ptr<PinModel>> OnAddObservable() const { return onAddSubject; }
    Observable<Unit> OnRemoveObservable() const { return onRemoveSubject; }

    std::pair<Ref<PinFlowConfig>, const PinViewConfig*> SelectFlowAndView(int priority, const std::string& path) const;
    static Ref<PinFlowConfig> GetFlowFromPriority(int priority);
    static const PinViewConfig* GetViewFromFlow(const PinFlowConfig& config, const std::string& path);
    void SetPinModel(const Ref<PinFlowConfig>& flow, const PinViewConfig* view, const std::string& targetId);

private:
    void OnGameReady() override;
    void OnDestroy() override;

    Subject<Ptr<PinModel>> onAddSubject;
    Subject<> onRemoveSubject;
    IPinElementIdHolder* elementIdHolder = nullptr;
    Ref<Behaviour> _elementIdOwner;
};

/// Puts the anchor's pin into the model holder beside it, for the pin's views.
class PinModelHolderSetter final : public Behaviour {
    REFLECTED(PinModelHolderSetter, Behaviour);

    void OnEnable() override;
    void OnDisable() override;

    Ref<PinModelBinder> pinModelBinder;
    Ref<ModelHolder> modelHolder;
};

/// Shows the pin of a building through the world's pool of pins.
class BuildablePinModelHolderSetter final : public Behaviour {
    REFLECTED(BuildablePinModelHolderSetter, Behaviour);

public:
    /// False while the building is picked up; true once it is put down or back.
    static Observable<bool> ShowObservable(const Ref<Buildable>& buildable);

private:
    void OnEnable() override;
    void OnDestroy() override { Release(); }
    void Release();

    Ref<PinModelBinder> pinModelBinder;
    Ref<Buildable> buildable;
    Ptr<PooledPinModel> currentPin;
};

}  // namespace paxhaven
