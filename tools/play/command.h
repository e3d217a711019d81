#pragma once

#include "play/player.h"
#include "play/script.h"

namespace paxhaven::play {

/// A namespace-scope object that adds a command to the scripts. It fails its step by throwing.
///
///     const Command frames("frames", "N", "Runs that many frames", [](Player& player, Arguments& arguments) {
///         player.RunFrames(arguments.Integer());
///     });
struct Command {
    using Run = void (*)(Player& player, Arguments& arguments);
    /// The game starts just before the first command that needs it.
    enum class Needs { RunningGame, Nothing };

    Command(std::string_view name, std::string_view usage, std::string_view summary, Run run,
            Needs needs = Needs::RunningGame);

    /// By name.
    static const std::map<std::string_view, const Command*>& All();

    std::string_view usage, summary;
    Run run;
    Needs needs;
};

}  // namespace paxhaven::play
