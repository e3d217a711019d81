#pragma once

#include <concepts>
#include <typeinfo>

namespace paxhaven {

/// Base of what a model holder or a list row shows. Views find the interfaces that they read by cross-casting, so an
/// interface may be a plain record with a defaulted `==`. Without VIEW_MODEL, a model equals only itself.
///
///     struct DayViewModel final : ViewModel, IText, IColor {
///         VIEW_MODEL(DayViewModel);
///         int Day = 0;
///     };
class ViewModel {
public:
    virtual ~ViewModel() = default;

    /// Whether showing `other` instead would change nothing.
    virtual bool Equals(const ViewModel& other) const { return this == &other; }

    /// This base's share of a defaulted comparison. A subclass does not inherit it.
    template <std::same_as<ViewModel> Base>
    friend bool operator==(const Base&, const Base&) {
        return true;
    }
};

/// Makes a view model equal to another of exactly its class whose bases and members are all equal.
#define VIEW_MODEL(Name)                                                                   \
    bool Equals(const ::paxhaven::ViewModel& other) const override {                       \
        return typeid(other) == typeid(*this) && *this == static_cast<const Name&>(other); \
    }                                                                                      \
    bool operator==(const Name&) const = default

}  // namespace paxhaven
