#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/view.h"
#include "engine/scene/layer.h"

namespace paxhaven {

class Camera;
class DrawList;
class GlTarget;
struct Lighting;
struct Shot;

/// Draws frames. While a window is open, the frame's Draw phase fills it and the window's loop presents it.
/// The captures open an offscreen context if there is none, and throw GraphicsError if they cannot. They make at once
/// the simpler stand-ins that their view needs, which a window's frames make over the next few frames.
class Graphics {
public:
    /// Draws what the screen would show now: every camera, then the interface. It is opaque and of Screen's size.
    static Bitmap CaptureFrame();
    /// What one camera sees, enabled or not, at any size and without the overlay.
    static Bitmap Capture(Camera& camera, Vector2Int size);
    /// A picture of meshes that are in no scene.
    static Bitmap Capture(DrawList& list, const Shot& shot, const Lighting& lighting);

    /// Makes at once the stand-ins that a camera would need to draw `view` at the screen's size, and draws nothing, so
    /// that the frames that later draw it have none to make. Needs no context: a game that is loading does it for the
    /// views it will open on.
    static void MakeLevelsFor(const View& view, LayerMask layers);

    /// Needs a context. Null is the window.
    static void DrawFrame(GlTarget* destination);
    /// Whether the frames draw, to a window on the screen, or will once the window that opens is open. Without one,
    /// only the captures draw.
    static bool DrawsFrames();

    /// While a picture in front hides the whole world, as the loading screen's does, the frames leave out the cameras
    /// that draw to the screen: a software renderer would spend seconds on each frame for nothing that shows. Each
    /// cover counts itself in while it shows and out when it goes.
    static void CoverWorld(bool covered);
    /// Whether a cover hides the whole world now.
    static bool IsWorldCovered();
    /// Whether the last frame drawn on the screen showed the interface alone, as the loading screen does: no camera
    /// drew to the screen.
    static bool DrewInterfaceAlone();
    /// In the frame's Covers stage, from what draws the interface: it would draw just what it drew in the frame before
    /// that was drawn, from the same pixels. While a cover hides the whole world and no camera draws into a texture, a
    /// frame of the window is then not drawn at all (DrewNothingNew), as the window already shows its picture: the
    /// loading screen is drawn again when its words, its bar or its picture change, and not while it waits.
    static void NoteInterfaceAsDrawn();
    /// Whether the last frame of the window drew nothing, as it would have shown the picture that the window shows.
    static bool DrewNothingNew();
    /// The window no longer shows its last picture whole, as when another window lay over it: the next frame is drawn.
    static void ForgetShownPicture();

    /// In the frame's Covers stage: the overlay will hide `rect`, in the screen's pixels from the bottom left, under
    /// colours that let nothing through. The cameras that draw on the screen leave out what lies well inside it, with
    /// room around it for what their pictures spread, so that what shows is as it would be. The largest one counts.
    static void Cover(const Rect& rect);

    /// The graphics device that draws, as its driver names it; empty while there is no context.
    static std::string DeviceName();

private:
    static void Draw(Camera& camera, Vector2Int size, GlTarget* destination, std::optional<Rect> covered = {});
};

}  // namespace paxhaven
