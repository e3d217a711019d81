#pragma once

#include "engine/reactive/subject.h"

namespace paxhaven {

/// The outcomes of an operation that is run again and again: a failure does not end it.
template <class T = Unit>
class ReusableSubject {
public:
    void OnNext(const T& value) const { _successSubject.OnNext(value); }
    void Trigger() const { OnNext({}); }
    void OnError(const Error& error) const { _errorSubject.OnNext(error); }
    void OnCompleted() const {
        _errorSubject.OnCompleted();
        _successSubject.OnCompleted();
    }
    /// Ends the subscriptions without telling them.
    void Dispose() const {
        _errorSubject.DropObservers();
        _successSubject.DropObservers();
    }

    Observable<T> SuccessSubject() const { return _successSubject; }
    Observable<Error> ErrorSubject() const { return _errorSubject; }
    /// The first outcome after the subscription: one value, or the failure.
    Observable<T> GetObservable() const {
        return _successSubject
            .Merge(_errorSubject.SelectMany([](const Error& error) { return Observable<T>::Throw(error); }))
            .Take(1);
    }

private:
    Subject<Error> _errorSubject;
    Subject<T> _successSubject;
};

}  // namespace paxhaven
