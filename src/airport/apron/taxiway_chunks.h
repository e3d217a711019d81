#pragma once

#include "airport/apron/taxiway_plan.h"
#include "engine/scene/component.h"

namespace paxhaven {

class AirportLayout;
class Model;

/// Lays out the chunks of one taxiway of the layout below its object, with their paving and markings.
class TaxiwayChunks final : public Component {
    REFLECTED(TaxiwayChunks, Component);

public:
    /// These two may be called on a prefab.
    std::vector<PlannedChunk> Plan() const;
    const Ref<AirportLayout>& Layout() const { return _layout; }

private:
    void OnCreate() override;
    void Pave(SceneObject& object, const PlannedChunk& chunk) const;

    Ref<AirportLayout> _layout;
    std::string _piece;
    /// One way through a chunk, entered towards +Z. Its parameters are `turn` (-1, 0 or 1), `hold`, `plain` and
    /// `runway`.
    Ref<Model> _paving;
    Ref<SceneObject> _pavingView;
};

/// Makes its object the chunk where a taxiway of the layout leaves or enters the runway.
class RunwayChunk final : public Component {
    REFLECTED(RunwayChunk, Component);

    void OnCreate() override;

    Ref<AirportLayout> _layout;
    std::string _piece;
    bool _isExit = false;
};

}  // namespace paxhaven
