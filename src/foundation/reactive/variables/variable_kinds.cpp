// The names by which content knows the common kinds of variable.

#include "engine/physics/collider.h"
#include "foundation/reactive/variables/listener_variable.h"
#include "foundation/reactive/variables/reactive_event.h"
#include "foundation/reactive/variables/registerers.h"
#include "foundation/reactive/variables/scriptable_action.h"
#include "foundation/reactive/variables/value_assets.h"

namespace paxhaven {

// The string is what content stores and the second argument is the C++ type. A type can be renamed
// freely as long as its string stays, but a changed string no longer matches content that uses it.
REGISTER_TYPE("BooleanReactiveVariable", BooleanReactiveVariable);
REGISTER_TYPE("FloatReactiveVariable", FloatReactiveVariable);
REGISTER_TYPE("IntReactiveVariable", IntReactiveVariable);
REGISTER_TYPE("LongReactiveVariable", LongReactiveVariable);
REGISTER_TYPE("StringReactiveVariable", StringReactiveVariable);
REGISTER_TYPE("BoxColliderReactiveVariable", BoxColliderReactiveVariable);
REGISTER_TYPE("SceneObjectReactiveVariable", SceneObjectReactiveVariable);
REGISTER_TYPE("TransformReactiveVariable", TransformReactiveVariable);

REGISTER_TYPE("BooleanReactiveCollectionVariable", BooleanReactiveCollectionVariable);
REGISTER_TYPE("FloatReactiveCollectionVariable", FloatReactiveCollectionVariable);
REGISTER_TYPE("IntReactiveCollectionVariable", IntReactiveCollectionVariable);
REGISTER_TYPE("LongReactiveCollectionVariable", LongReactiveCollectionVariable);
REGISTER_TYPE("StringReactiveCollectionVariable", StringReactiveCollectionVariable);
// The collection of transforms is called a list in its name, unlike its neighbours, and content
// has to spell it that way.
REGISTER_TYPE("TransformReactiveListVariable", TransformReactiveListVariable);

// The namespace is part of the name, because BoolVariable, FloatVariable and IntVariable exist in
// both tools and tolvar and would otherwise claim the same string.
REGISTER_TYPE("tools::BoolVariable", tools::BoolVariable);
REGISTER_TYPE("tools::FloatVariable", tools::FloatVariable);
REGISTER_TYPE("tools::IntVariable", tools::IntVariable);
REGISTER_TYPE("tools::StringListVariable", tools::StringListVariable);

REGISTER_TYPE("tolvar::BoolVariable", tolvar::BoolVariable);
REGISTER_TYPE("tolvar::DoubleVariable", tolvar::DoubleVariable);
REGISTER_TYPE("tolvar::FloatVariable", tolvar::FloatVariable);
REGISTER_TYPE("tolvar::IntVariable", tolvar::IntVariable);
REGISTER_TYPE("tolvar::LongVariable", tolvar::LongVariable);
REGISTER_TYPE("tolvar::StringVariable", tolvar::StringVariable);

// Only the form without a parameter gets this name, and the string leaves out the template
// brackets.
REGISTER_TYPE("ReactiveEvent", ReactiveEvent<>);
REGISTER_TYPE("IntDataHolder", IntDataHolder);
REGISTER_TYPE("RegisterTransformReactive", RegisterTransformReactive);

// These two are reflected without a content name being given here. ScriptableAction lists no
// fields, since it holds none of its own.
REFLECT(RegisterSceneObjectReactive, _variable);
REFLECT(ScriptableAction);

}  // namespace paxhaven
