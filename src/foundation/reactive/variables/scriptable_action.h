#pragma once

#include "engine/assets/asset.h"

namespace paxhaven {

/// A command that content can refer to. A subclass says what it does.
class ScriptableAction : public Asset {
    REFLECTED(ScriptableAction, Asset);

public:
    virtual void Execute() {}
};

/// One that can also be given a parameter.
template <class T>
class ScriptableActionOf : public ScriptableAction {
public:
    using ScriptableAction::Execute;
    virtual void Execute(const T& /*parameter*/) {}
};

}  // namespace paxhaven
