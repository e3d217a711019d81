/*
 * Two components pass their settings to the pools of the list on their own object and keep the
 * returned subscription, one to fill the pools over several frames and one to empty large ones at
 * intervals. Stopping or destroying the component ends that work.
 */
#include "ui/framework/lists/pools/pool_keepers.h"

#include "ui/framework/lists/pools/multiple_view_type_view_holder_pool.h"

namespace paxhaven {

REFLECT(ViewHolderPoolsAsyncPreloader, _sizeByViewType, _itemByViewTypePerFrame);
REFLECT(ViewHolderPoolsShrinker, _intervalInSeconds, _minSize);

void ViewHolderPoolsAsyncPreloader::SetConfig(int sizeByViewType, int itemByViewTypePerFrame) {
    _sizeByViewType = sizeByViewType;
    _itemByViewTypePerFrame = itemByViewTypePerFrame;
    MultipleViewTypeViewHolderPool& pool = GetComponent<IMultipleViewTypeViewHolderPoolHolder>()->Pool();
    // Nothing is preloaded until this subscribes; the kept handle lets Stop end the work before
    // the list goes.
    _disposable = pool.PreloadAllAsync(_sizeByViewType, _itemByViewTypePerFrame).Subscribe();
}

void ViewHolderPoolsShrinker::SetConfig(float intervalInSeconds, int minSize) {
    _intervalInSeconds = intervalInSeconds;
    _minSize = minSize;
    MultipleViewTypeViewHolderPool& pool = GetComponent<IMultipleViewTypeViewHolderPoolHolder>()->Pool();
    _disposable = pool.StartShrinkTimer(TimeSpan::FromSeconds(_intervalInSeconds), _minSize);
}

}  // namespace paxhaven
