#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace paxhaven {

class ShopOffer;

ENUM(ShopOfferFilterResult, Ignore = 0, Success = 1, Failure = 2);

/// One question to an offer before it reaches the player. A filter keeps nothing between two questions.
class IShopOfferFilter {
public:
    virtual ~IShopOfferFilter() = default;
    virtual ShopOfferFilterResult IsSatisfied(const ShopOffer& offer) const = 0;
    virtual void LogFilterFailure(const ShopOffer&) const {}
    virtual std::string Name() const = 0;
};

/// Every filter, in the order in which they are asked.
std::vector<std::unique_ptr<IShopOfferFilter>> CreateShopOfferFilterChain();

}  // namespace paxhaven
