/*
 * Gives three package namespaces a Logs struct each, with keys prefixed by the package's name.
 * Inside such a namespace the plain name Logs means the package's struct and hides the game's,
 * which must then be written paxhaven::Logs.
 */
#pragma once

#include "foundation/logging/log_builder.h"

// The log categories of the foundation's own packages.

namespace paxhaven::tolvar {
struct Logs {
    static constexpr LogBuilder RemoteAssets{"Tolvar.RemoteAssets"};
    static constexpr LogBuilder Exception{"Tolvar.Exception"};
    static constexpr LogBuilder Pool{"Tolvar.Pool"};
    static constexpr LogBuilder Sample{"Tolvar.Sample"};
    static constexpr LogBuilder Singleton{"Tolvar.Singleton"};
};
}  // namespace paxhaven::tolvar

namespace paxhaven::kelvra {
struct Logs {
    static constexpr LogBuilder Debug{"Kelvra.Debug"};
    static constexpr LogBuilder FileDownload{"Kelvra.FileDownload"};
    static constexpr LogBuilder Reflection{"Kelvra.Reflection"};
    static constexpr LogBuilder AssetCreator{"Kelvra.AssetCreator"};
};
}  // namespace paxhaven::kelvra

namespace paxhaven::stream {
struct Logs {
    static constexpr LogBuilder Runtime{"Stream.Runtime"};
    // The prefix keeps this key apart from the game's "WebRequest".
    static constexpr LogBuilder WebRequest{"Stream.WebRequest"};
};
}  // namespace paxhaven::stream
