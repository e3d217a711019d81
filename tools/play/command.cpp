/*
 * Keeps the table of script commands, which fills itself: each Command that is constructed enters
 * its own address under its name, and All hands out the table.
 */
#include "play/command.h"

namespace paxhaven::play {
namespace {

// A local static is built on first use, so commands in other source files can register during
// static initialisation, whatever order those files come in.
std::map<std::string_view, const Command*>& Registry() {
    static std::map<std::string_view, const Command*> commands;
    return commands;
}

}  // namespace

Command::Command(std::string_view name, std::string_view usage, std::string_view summary, Run run, Needs needs)
    : usage(usage), summary(summary), run(run), needs(needs) {
    // The table keeps a view of the name and a bare pointer, so the name's characters and the
    // object must both stay in place. A duplicate name leaves the first entry as it was and
    // throws.
    if (!Registry().emplace(name, this).second) throw std::logic_error(fmt::format("two commands are called {}", name));
}

const std::map<std::string_view, const Command*>& Command::All() {
    return Registry();
}

}  // namespace paxhaven::play
