#pragma once

namespace paxhaven {

/// The developer's switch. The game ships with it off, and then none of the developer's tools can be reached or drawn:
/// the terminal and its small popup, the profiler's board and the debug panel are never made, and the scripts and
/// objects of the development-only bases remove themselves. `--developer` turns it on for one run; the preference
/// `developer_mode`, set to 1, turns it on for every run on this device.
class DeveloperMode {
public:
    static constexpr char PreferenceKey[] = "developer_mode";

    static bool IsOn();
    /// The command line's choice. It outlives a restart of the game in the same process.
    static void SetLaunchOption(bool on);
};

}  // namespace paxhaven
