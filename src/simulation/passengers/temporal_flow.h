#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/ptr.h"
#include "foundation/helpers/time/times.h"

namespace paxhaven {

class EnginePassenger;

/// Values, each at a game time. They stay in the order in which they were added until they are sorted.
template <class T>
class TemporalFlow {
public:
    struct Element {
        /// Its time of day, as "07h05m00": a time more than a day on drops the days.
        std::string ToString() const { return Times::DisplayTimeFromSeconds(Time); }

        std::int64_t Time = 0;
        T Value;
    };

    int N() const { return static_cast<int>(Values.size()); }
    const Element& Get(int index) const { return Values.at(static_cast<std::size_t>(index)); }
    auto begin() const { return Values.begin(); }
    auto end() const { return Values.end(); }

    void Add(std::int64_t time, T value) { Values.push_back({time, std::move(value)}); }
    void AddFlow(const TemporalFlow& other) { Values.insert(Values.end(), other.begin(), other.end()); }
    void Sort() { std::ranges::stable_sort(Values, {}, &Element::Time); }

    /// Every time, in order, joined by ", "; nothing for an empty flow.
    std::string ToString() const {
        std::string text;
        for (const Element& element : Values) {
            if (!text.empty()) text += ", ";
            text += element.ToString();
        }
        return text;
    }

    /// Whether the first value's time has come.
    bool IsDue(std::int64_t now) const { return !Values.empty() && Values.front().Time <= now; }

    std::deque<Element> Values;
};

using EnginePassengerFlow = TemporalFlow<Ptr<EnginePassenger>>;

}  // namespace paxhaven
