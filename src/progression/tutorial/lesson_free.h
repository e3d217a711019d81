#pragma once

#include <span>
#include <string>

#include "engine/scene/behaviour.h"

namespace paxhaven {

class Canvas;

/// A control that a lesson never locks, as the settings' gear, the one road to Quit in a fullscreen window: while the
/// tutorial's veil is up and nothing else covers it, it is drawn and touched in front of the veil.
class LessonFreeControl final : public Behaviour {
    REFLECTED(LessonFreeControl, Behaviour);

public:
    /// Those enabled now.
    static std::span<LessonFreeControl* const> All();
    /// Whether one that opens the settings is raised in front of the veil now.
    static bool SettingsRaised();
    /// The same for the developer's debug panel.
    static bool DebugPanelRaised();

    /// In front of everything drawn up to `order`, or back in its own place.
    void Raise(bool raise, int order);
    bool Raised() const { return _raised; }
    bool OpensSettings() const { return _settings; }
    bool OpensDebugPanel() const { return _debugPanel; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Its own canvas, which sorts by itself only while raised.
    Ref<Canvas> _canvas;
    /// Whether it opens the settings: while none that does is raised, as under a window, which hides the HUD, the
    /// tutorial's layer shows a gear of its own.
    bool _settings = false;
    /// The same for the developer's debug panel.
    bool _debugPanel = false;
    bool _raised = false;
};

/// A screen that a player may open in the middle of a lesson, as the settings or the developer's debug panel: the
/// tutorial's layer stands aside while it shows, so that all of it, its close button too, is the player's.
class LessonFreeScreen final : public Behaviour {
    REFLECTED(LessonFreeScreen, Behaviour);

public:
    /// Whether one of them shows now.
    static bool AnyShows();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A part of the HUD that the tutorial's speaker keeps clear of where she can, as the level badge in the top left
/// corner, under which her figure stood when she spoke from the top of the screen. One `_named`, as a button of the
/// bottom bar, only while her line names it by its word: she does not stand over the button she sends the player to.
class LessonLandmark final : public Behaviour {
    REFLECTED(LessonLandmark, Behaviour);

public:
    /// Those enabled now.
    static std::span<LessonLandmark* const> All();
    /// Whether it is kept clear of only while named by its word, the first text that it shows.
    bool Named() const { return _named; }
    std::string Word() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _named = false;
};

}  // namespace paxhaven
