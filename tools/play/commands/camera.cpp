/*
 * Moves the player's camera and checks where it has come to. Turning goes through the input queue
 * as a drag of the mouse, while moving asks the camera itself. Both let the game run before they
 * return, so that a check given next reads the camera after the move.
 */
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "play/command.h"

namespace paxhaven::play {

namespace {

void Turn(Player& player, Arguments& arguments) {
    const Vector2 middle = Vector2(Screen::Size()) / 2.0F;
    const auto pixels = static_cast<float>(arguments.Number());
    Input::Push(MouseMoved{middle});
    // Press, drag and release get a frame each, so that the button is already down when the
    // pointer moves; in one frame the game could miss the drag.
    Input::Push(MouseButtonChanged{MouseButton::Right, true});
    player.RunFrame();
    Input::Push(MouseMoved{middle + Vector2(pixels, 0)});
    player.RunFrame();
    Input::Push(MouseButtonChanged{MouseButton::Right, false});
    player.RunFrame();
}

void LookAt(Player& player, Arguments& arguments) {
    const double x = arguments.Number(), z = arguments.Number();
    PlayerCamera::Instance()->MoveCameraToTarget(Vector3(x, 0, z));
    // The camera glides, so the second gives it time to arrive.
    player.RunFor(TimeSpan::FromSeconds(1));
}

void ExpectCamera(Player&, Arguments& arguments) {
    const CameraRig& rig = PlayerCamera::Instance()->Rig();
    // The x and z are those of the ground in the middle of the view, not of the camera; height and
    // heading come from the rig's holder.
    const Vector3 ground = rig.GroundPointAt(CameraRig::kViewportCenter);
    const std::map<std::string, float> values = {{"x", ground.x},
                                                 {"z", ground.z},
                                                 {"height", rig.Holder().Position().y},
                                                 {"heading", rig.Holder().EulerAngles().y}};
    const auto found = values.find(arguments.Text());
    if (found == values.end()) throw Failure("the camera has an x, a z, a height and a heading");
    const double least = arguments.Number(), most = arguments.Number();
    // Both bounds are included.
    if (found->second < least || found->second > most) throw Failure(fmt::format("it is {}", found->second));
}

const Command turn("turn", "PIXELS", "Drags sideways with the right mouse button", Turn);
const Command lookAt("look-at", "X Z", "Lets the camera glide to that point of the airport", LookAt);
const Command expectCamera("expect-camera", "x|z|height|heading LEAST MOST", "Where the camera looks, and from where",
                           ExpectCamera);

}  // namespace

}  // namespace paxhaven::play
