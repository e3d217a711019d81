#pragma once

#include "engine/scene/behaviour.h"

// Optional components that sit next to a list view and tend its pools.

namespace paxhaven {

/// Fills the pools a few rows in each frame, so that the first scroll does not stall.
class ViewHolderPoolsAsyncPreloader final : public Behaviour {
    REFLECTED(ViewHolderPoolsAsyncPreloader, Behaviour);

public:
    void Stop() { _disposable.Dispose(); }
    void SetConfig(int sizeByViewType, int itemByViewTypePerFrame);

private:
    void OnStart() override { SetConfig(_sizeByViewType, _itemByViewTypePerFrame); }
    void OnDestroy() override { Stop(); }

    int _sizeByViewType = 3;
    int _itemByViewTypePerFrame = 1;
    Subscription _disposable;
};

/// Empties, from time to time, the pools that have grown large.
class ViewHolderPoolsShrinker final : public Behaviour {
    REFLECTED(ViewHolderPoolsShrinker, Behaviour);

public:
    void Stop() { _disposable.Dispose(); }
    void SetConfig(float intervalInSeconds, int minSize);

private:
    void OnStart() override { SetConfig(_intervalInSeconds, _minSize); }
    void OnDestroy() override { Stop(); }

    float _intervalInSeconds = 60;
    int _minSize = 10;
    Subscription _disposable;
};

}  // namespace paxhaven
