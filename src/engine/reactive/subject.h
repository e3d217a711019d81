#pragma once

#include "engine/reactive/observable.h"

namespace paxhaven {

/// A stream that its holder feeds. Copies are the same subject. Hand it out as an Observable.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<stream::Broadcaster>()) {}

    /// Reaches those who were subscribed when the call began, in the order they subscribed.
    void OnNext(const T& value) const { Held()->Publish(&value); }
    void Trigger(const T& value = {}) const { OnNext(value); }
    /// After these two, a newcomer is told of the end at once.
    void OnError(const Error& error) const { Held()->End(error); }
    void OnCompleted() const { Held()->End(nullptr); }

    bool HasObservers() const { return _subscribers->HasSubscribers(); }
    /// Ends every present subscription without telling it.
    void DropObservers() const { Held()->DropSubscribers(); }

protected:
    explicit Subject(std::shared_ptr<stream::Broadcaster> subscribers)
        : Observable<T>(stream::From(subscribers)), _subscribers(std::move(subscribers)) {}

private:
    /// A handler may destroy this subject.
    std::shared_ptr<stream::Broadcaster> Held() const { return _subscribers; }

    std::shared_ptr<stream::Broadcaster> _subscribers;
};

/// A subject that first gives a newcomer its last values, also after it has ended.
template <class T = Unit>
class ReplaySubject : public Subject<T> {
public:
    ReplaySubject() : ReplaySubject(1) {}
    explicit ReplaySubject(std::size_t count)
        : Subject<T>(std::make_shared<stream::Broadcaster>(count, &stream::BoxOf<T>)) {}
};

}  // namespace paxhaven
