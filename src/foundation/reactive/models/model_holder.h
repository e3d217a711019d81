#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/models/any_model.h"

namespace paxhaven {

template <class T>
class TypedModelHolder;

/// Holds the model that the views on its object and below it show.
///
///     GetModelObservableNotNull<OfferViewModel>(this).Subscribe([this](const auto& offer) { ... }).AddTo(this);
class ModelHolder : public Behaviour {
    REFLECTED(ModelHolder, Behaviour);

public:
    /// The holder on that object or the nearest above it, active or not. With `holdsWanted`, the nearest whose present
    /// model passes it, if there is such a one. Throws when there is no holder at all.
    static ModelHolder& Above(SceneNode owner, bool (*holdsWanted)(const AnyModel&) = nullptr);

    virtual AnyModel Model() const { return _untypedModel.Value(); }
    /// An equal model is dropped, unless the holder forces its notifications.
    void SetModel(AnyModel model);
    /// The present model, possibly none, then each change.
    virtual Observable<AnyModel> ModelObservable() const { return _untypedModel; }

    template <class T>
    TypedModelHolder<T> Cast() {
        return TypedModelHolder<T>(this);
    }

private:
    template <class T>
    friend class TypedModelHolder;

    bool _forceNotify = false;
    ReactiveProperty<AnyModel> _untypedModel;
};

/// A holder's model, seen as one class or interface.
template <class T>
class TypedModelHolder {
public:
    TypedModelHolder() = default;
    explicit TypedModelHolder(const Ref<ModelHolder>& holder) : _holder(holder) {}

    /// Throws std::bad_cast for a model of another class.
    ModelHandle<T> Model() const {
        const AnyModel& model = _holder->_untypedModel.Value();
        if (model && !model.Is<T>()) throw std::bad_cast();
        return model.As<T>();
    }
    void SetModel(const ModelHandle<T>& model) const { _holder->SetModel(model); }
    /// A model of another class comes as none.
    Observable<ModelHandle<T>> ModelObservable() const {
        return _holder->_untypedModel.Select([](const AnyModel& model) { return model.As<T>(); });
    }

private:
    Ref<ModelHolder> _holder;
};

struct ModelLookup {
    /// Gives only the last model of a frame, on the next update.
    bool OnlyOncePerFrame = false;
    /// Passes over the holders whose model is no T at the time of the call.
    bool LookUntilTypeFoundInParents = false;
};

template <class T>
TypedModelHolder<T> GetModelHolder(SceneNode owner, bool lookUntilTypeFoundInParents = false) {
    const auto holdsWanted = +[](const AnyModel& model) { return model.Is<T>(); };
    return ModelHolder::Above(owner, lookUntilTypeFoundInParents ? holdsWanted : nullptr).template Cast<T>();
}

template <class T>
Observable<ModelHandle<T>> GetModelObservable(SceneNode owner, ModelLookup lookup = {}) {
    const auto models = GetModelHolder<T>(owner, lookup.LookUntilTypeFoundInParents).ModelObservable();
    if (!lookup.OnlyOncePerFrame) return models;
    return models.BatchFrame(0, FramePhase::Update).Select([](const auto& batch) { return batch.back(); });
}

template <class T>
Observable<ModelHandle<T>> GetModelObservableNotNull(SceneNode owner, ModelLookup lookup = {}) {
    return GetModelObservable<T>(owner, lookup).NotNull();
}

}  // namespace paxhaven
