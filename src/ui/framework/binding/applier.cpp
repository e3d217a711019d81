/*
 * Ties an applier to the models of the nearest holder above it and decides when that tie begins
 * and ends. OnEnable or OnStart connects, depending on _applyOnEnable, and each model then goes to
 * Apply. ShowWhetherThereIsData switches the view and the object off when there is nothing to
 * show.
 */
#include "ui/framework/binding/applier.h"

#include "engine/core/log.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/binding/logs.h"

namespace paxhaven {

REFLECT(SceneObjectDisablerOnNullData);
REFLECT(ApplierBase, _applyOnEnable);

Subscription AppliersExtensions::ConnectViewToModelSelector(const Component& component, const std::type_info& valueType,
                                                            const Function<void(const AnyModel&)>& apply) {
    const auto logException = [&component, &valueType](const Error& error) {
        mvvm::Logs::MVVM.Error()
            .Context(&component)
            .Write("Suspected missing scriptable selector of type [{}] into your view : {}", TypeNameOf(valueType),
                   GetPathName(component.GetSceneObject()));
        Log::Exception(error, component.Path());
    };
    // The work is done in Do, so that an exception thrown by `apply` travels down the stream to
    // logException; the subscriber itself has nothing left to do.
    return ModelHolder::Above(component).ModelObservable().Do(apply).Subscribe([] {}, logException);
}

std::string AppliersExtensions::GetPathName(const SceneObject& object) {
    return (object.Parent() ? GetPathName(*object.Parent()) : "Root") + " > " + object.Name();
}

void ApplierBase::OnEnable() {
    if (_applyOnEnable) Connect();
}

void ApplierBase::OnStart() {
    // Looked up before connecting, since the first value may arrive during Connect and already
    // need it.
    _sceneObjectDisablerOnNullData = GetComponent<SceneObjectDisablerOnNullData>();
    if (!_applyOnEnable) Connect();
}

void ApplierBase::OnDisable() {
    if (_applyOnEnable) _connection.Dispose();
}

void ApplierBase::Connect() {
    _connection = AppliersExtensions::ConnectViewToModelSelector(*this, _valueType, [this](const AnyModel& model) {
        if (IsAlive()) Apply(model);
    });
    // The first value may have switched this object off.
    if (_applyOnEnable && !IsActiveAndEnabled()) _connection.Dispose();
}

void ApplierBase::ShowWhetherThereIsData(bool hasData) {
    if (const Ref<Behaviour> view = GetViewComponent()) view->SetEnabled(hasData);
    if (_sceneObjectDisablerOnNullData) _sceneObjectDisablerOnNullData->EvaluateSceneObjectEnabled(hasData);
}

}  // namespace paxhaven
