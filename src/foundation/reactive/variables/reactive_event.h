#pragma once

#include "engine/assets/asset.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

/// A signal shared by all who refer to this asset. Content calls the one without a payload "ReactiveEvent".
template <class T = Unit>
class ReactiveEvent : public Asset {
    REFLECTED(ReactiveEvent, Asset) REFLECT_HERE();

public:
    Observable<T> OnRaise() const { return _subject; }
    void Raise(const T& value = {}) const { _subject.OnNext(value); }

private:
    Subject<T> _subject;
};

}  // namespace paxhaven
