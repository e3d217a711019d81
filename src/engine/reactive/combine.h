#pragma once

#include "engine/reactive/observable.h"

// Joins of many streams. The tuples are spread over a handler's parameters:
//
//     CombineLatest(level, money).Subscribe([](int level, std::int64_t money) { ... })

namespace paxhaven {

namespace stream {

template <class... Items>
Observable<std::tuple<Items...>> JoinAsTuple(Join join, const Observable<Items>&... inputs) {
    using Tuple = std::tuple<Items...>;
    return Observable<Tuple>(Combine({Input{inputs.Untyped(), &BoxOf<Items>}...}, join, &EmitTuple<Tuple, Items...>));
}

template <class T>
std::vector<Source> SourcesOf(const std::vector<Observable<T>>& streams) {
    std::vector<Source> sources;
    for (const Observable<T>& each : streams) sources.push_back(each.Untyped());
    return sources;
}

}  // namespace stream

/// The latest of each on every change, once all have a value.
template <class... Items>
auto CombineLatest(const Observable<Items>&... inputs) {
    return stream::JoinAsTuple(stream::Join::Latest, inputs...);
}

/// An empty list completes without a value.
template <class T>
Observable<std::vector<T>> CombineLatest(const std::vector<Observable<T>>& streams) {
    std::vector<stream::Input> inputs;
    for (const Observable<T>& each : streams) inputs.push_back({each.Untyped(), &stream::BoxOf<T>});
    return Observable<std::vector<T>>(stream::Combine(std::move(inputs), stream::Join::Latest, &stream::EmitList<T>));
}

/// The first values together, then the second ones, and so on.
template <class... Items>
auto Zip(const Observable<Items>&... inputs) {
    return stream::JoinAsTuple(stream::Join::Zip, inputs...);
}

/// The latest of each, every time all have a new value.
template <class... Items>
auto ZipLatest(const Observable<Items>&... inputs) {
    return stream::JoinAsTuple(stream::Join::ZipLatest, inputs...);
}

template <class T>
Observable<T> Merge(const std::vector<Observable<T>>& streams, int maxConcurrent = -1) {
    return Observable<T>(stream::Merge(stream::SourcesOf(streams), maxConcurrent));
}

template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
    return Merge(std::vector<Observable<T>>{first, more...});
}

/// One after the other.
template <class T>
Observable<T> Concat(const std::vector<Observable<T>>& streams) {
    return Merge(streams, 1);
}

/// Fires once when all have completed, also when there are none.
template <class T>
Observable<Unit> WhenAll(const std::vector<Observable<T>>& streams) {
    return Merge(streams).AsUnit().IgnoreElements().DefaultIfEmpty();
}

template <class... Items>
Observable<Unit> WhenAll(const Observable<Items>&... inputs) {
    return WhenAll(std::vector<Observable<Unit>>{inputs.AsUnit()...});
}

}  // namespace paxhaven
