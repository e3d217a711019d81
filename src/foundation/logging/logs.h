/*
 * Declares one compile-time LogBuilder per log category, each built from that category's key.
 * Callers name a member and chain from it, as in Logs::Backend.Error().Write(...). Static
 * constexpr members are implicitly inline, so many source files can include this header, and being
 * constant-initialized they are ready before any dynamic initializer runs. LogTable::Find compares
 * whole keys, so a string changed here no longer matches a config authored under the old one.
 */
#pragma once

#include "foundation/logging/log_builder.h"

namespace paxhaven {

/// The game's log categories. A package has a holder of its own, in its own namespace, whose keys start with its name.
struct Logs {
    static constexpr LogBuilder Achievement{"Achievement"};
    static constexpr LogBuilder RemoteAssetMigration{"RemoteAssetMigration"};
    // Code in the tolvar namespace finds that package's own Logs first, if its header is included,
    // so the same member name there means the key "Tolvar.RemoteAssets".
    static constexpr LogBuilder RemoteAssets{"RemoteAssets"};
    static constexpr LogBuilder Ads{"Ads"};
    static constexpr LogBuilder AircraftAudio{"AircraftAudio"};
    static constexpr LogBuilder AircraftNavigation{"AircraftNavigation"};
    static constexpr LogBuilder Airline{"Airline"};
    static constexpr LogBuilder AirlineEvent{"AirlineEvent"};
    static constexpr LogBuilder Airport{"Airport"};
    // The one key here that differs from its member name: a config under "Planet" would not match
    // it.
    static constexpr LogBuilder Planet{"Orbisk.Planet"};
    static constexpr LogBuilder Analytics{"Analytics"};
    static constexpr LogBuilder AppleSignIn{"AppleSignIn"};
    static constexpr LogBuilder Authentication{"Authentication"};
    static constexpr LogBuilder AutoBuild{"AutoBuild"};
    static constexpr LogBuilder AutoPlanning{"AutoPlanning"};
    static constexpr LogBuilder Buildable{"Buildable"};
    static constexpr LogBuilder CDNClient{"CDNClient"};
    static constexpr LogBuilder CDNUploadResult{"CDNUploadResult"};
    // A key apart from CDNUploadResult, so the settings can give the two categories different
    // levels.
    static constexpr LogBuilder CDNUploadVerbose{"CDNUploadVerbose"};
    static constexpr LogBuilder Consumables{"Consumables"};
    static constexpr LogBuilder Contracts{"Contracts"};
    static constexpr LogBuilder CrashReport{"CrashReport"};
    static constexpr LogBuilder Currencies{"Currencies"};
    static constexpr LogBuilder DeepLinking{"DeepLinking"};
    static constexpr LogBuilder EventPassenger{"EventPassenger"};
    static constexpr LogBuilder EventAircraft{"EventAircraft"};
    static constexpr LogBuilder Facebook{"Facebook"};
    static constexpr LogBuilder FacebookSignIn{"FacebookSignIn"};
    static constexpr LogBuilder FlightMonitor{"FlightMonitor"};
    static constexpr LogBuilder Funnel{"Funnel"};
    static constexpr LogBuilder GoogleSignIn{"GoogleSignIn"};
    static constexpr LogBuilder Helpers{"Helpers"};
    static constexpr LogBuilder IAP{"IAP"};
    static constexpr LogBuilder License{"License"};
    static constexpr LogBuilder LiveEvent{"LiveEvent"};
    static constexpr LogBuilder Livery{"Livery"};
    static constexpr LogBuilder Loading{"Loading"};
    static constexpr LogBuilder Localization{"Localization"};
    static constexpr LogBuilder Movement{"Movement"};
    static constexpr LogBuilder Notifications{"Notifications"};
    static constexpr LogBuilder Push{"Push"};
    static constexpr LogBuilder PAX{"PAX"};
    static constexpr LogBuilder Performances{"Performances"};
    static constexpr LogBuilder Pins{"Pins"};
    static constexpr LogBuilder Imvara{"Imvara"};
    static constexpr LogBuilder Planning{"Planning"};
    // TimeManager writes its failed time requests here.
    static constexpr LogBuilder Backend{"Backend"};
    static constexpr LogBuilder QualityBot{"QualityBot"};
    static constexpr LogBuilder RamTool{"RamTool"};
    static constexpr LogBuilder RecurringReward{"RecurringReward"};
    static constexpr LogBuilder Redirection{"Redirection"};
    static constexpr LogBuilder RunwayReservationManager{"RunwayReservationManager"};
    static constexpr LogBuilder SaveMigration{"SaveMigration"};
    static constexpr LogBuilder Services{"Services"};
    static constexpr LogBuilder Shop{"Shop"};
    // Lookup is by exact key, not by prefix, so a config for "Shop" does not cover this category.
    static constexpr LogBuilder ShopFilter{"ShopFilter"};
    static constexpr LogBuilder Simulation{"Simulation"};
    static constexpr LogBuilder SkipTime{"SkipTime"};
    static constexpr LogBuilder Test{"Test"};
    // Distinct from the stream package's member of the same name, whose key is
    // "Stream.WebRequest".
    static constexpr LogBuilder WebRequest{"WebRequest"};
    static constexpr LogBuilder WordOfTheDay{"WordOfTheDay"};
};

}  // namespace paxhaven
