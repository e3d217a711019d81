#include "play/gestures.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace paxhaven::play {
namespace {

using Change = FingerChanged::Change;

/// One finger for each stroke, all in the rhythm of the first; or the mouse, for a single stroke that asks for it.
void Perform(Player& player, const std::vector<Stroke>& strokes) {
    const bool mouse = strokes.size() == 1 && strokes.front().mouse;
    const auto push = [&](Change change, float progress) {
        if (mouse) {
            Input::Push(MouseMoved{Lerp(strokes.front().from, strokes.front().to, progress)});
            if (change != Change::Moved) Input::Push(MouseButtonChanged{MouseButton::Left, change == Change::Down});
        } else {
            for (int finger = 0; finger < std::ssize(strokes); ++finger)
                Input::Push(FingerChanged{finger, change, Lerp(strokes[finger].from, strokes[finger].to, progress)});
        }
    };
    const auto report = [&](Change change, float progress) {
        push(change, progress);
        player.RunFrame(strokes.front().frameSeconds);
    };
    const Stroke& rhythm = strokes.front();
    report(Change::Down, 0);
    player.RunFor(rhythm.before, rhythm.frameSeconds);
    // A tap has no moves: no frame of its own for them, or every later frame of the script would shift.
    const int steps = CeilToInt(rhythm.moving.TotalSeconds() / rhythm.frameSeconds);
    if (rhythm.liftWithLastMove) {
        for (int step = 1; step < steps; ++step) report(Change::Moved, static_cast<float>(step) / steps);
        push(Change::Moved, 1);
        report(Change::Up, 1);
        return;
    }
    for (int step = 1; step <= steps; ++step) report(Change::Moved, static_cast<float>(step) / steps);
    player.RunFor(rhythm.after, rhythm.frameSeconds);
    if (!rhythm.screenshot.empty()) player.Screenshot(rhythm.screenshot);
    if (rhythm.beforeRelease) {
        try {
            rhythm.beforeRelease();
        } catch (...) {
            // The finger is lifted all the same, so that the failure picture shows the screen as it is left.
            report(Change::Up, 1);
            throw;
        }
    }
    report(Change::Up, 1);
}

}  // namespace

void Tap(Player& player, Vector2 point, TimeSpan held) {
    Perform(player, {{.from = point, .to = point, .before = held, .moving = {}, .after = {}}});
}

void Drag(Player& player, const Stroke& stroke) {
    Perform(player, {stroke});
}

void Pinch(Player& player, Vector2 center, float factor) {
    const Vector2 reach(0.15F * Screen::Height() / std::max(factor, 1.0F), 0);
    Perform(player, {{center - reach, center - reach * factor}, {center + reach, center + reach * factor}});
}

void TurnWheel(Player& player, Vector2 point, float notches) {
    Input::Push(MouseMoved{point});
    Input::Push(WheelTurned{{0, notches}});
    player.RunFrame();
}

void PressKey(Player& player, Key key) {
    for (const bool down : {true, false}) {
        Input::Push(KeyChanged{key, down});
        player.RunFrame();
    }
}

}  // namespace paxhaven::play
