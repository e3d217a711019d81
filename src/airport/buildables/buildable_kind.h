#pragma once

#include "airport/buildables/buildable.h"

namespace paxhaven {

/// Gives a kind of buildable its table in the save. Each use is instantiated in the .cpp.
template <class RowClass, class Base>
class SavedAs : public Base {
public:
    std::string_view GetTableName() const final;
    void AddToSave() final;
    Buildable::StashedRows GetStashedBuildablesOfSameType() const final;
    /// Its whole row, as it is now.
    RowClass SaveRow() const;

protected:
    virtual void FillOwnColumns(RowClass&) const {}
};

/// The same for a kind that has a twin.
template <class TwinClass, class RowClass, class Base>
class BuildableKind : public SavedAs<RowClass, Base> {
public:
    /// Throws when the prefab gave it a twin of another class.
    TwinClass& Twin() const;
};

}  // namespace paxhaven
