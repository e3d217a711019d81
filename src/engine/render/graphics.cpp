/*
 * Draws each frame in three steps: the Covers hooks report what the interface will hide or repeat,
 * the cameras draw to their textures or the screen, and the Overlay hooks draw the interface on
 * top. State shared by the functions carries those reports into the frame and remembers whether
 * the window's picture can stand. The captures draw into an offscreen target and read it back.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_hook.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/lights.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline/scene_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace paxhaven {
namespace {

/// A shader's clock starts again after this many seconds, before a float would make its motion jerky.
constexpr double kShaderClockPeriod = 3600;

Static<ScenePainter> painter;
Static<DrawList> drawList;
// A count and not a flag, as covers may overlap: with two showing, the world stays hidden until
// both have gone.
int worldCovers = 0;
bool interfaceAlone = false;
/// Of the frame being drawn: the interface draws what it drew in the last frame.
bool interfaceAsDrawn = false;
bool nothingNew = false;
/// Of the window's last picture; none when the window may not show it whole.
std::optional<Vector2Int> shownSize;
/// Of the frame being drawn.
std::optional<Rect> screenCover;

const FrameHook drawToWindow(FramePhase::Draw, [] {
    if (Graphics::DrawsFrames()) Graphics::DrawFrame(nullptr);
});

Lighting CurrentLighting() {
    Lighting lighting;
    if (const Ref<SunLight> sun = SunLight::Current()) lighting = {sun->GetAtmosphere(), sun->Shine()};
    // Comes after the sun, whose assignment replaces the whole Lighting and would empty the lamps.
    Lamp::CollectPools(lighting.lamps);
    return lighting;
}

// A camera without a background colour counts as hiding too; on the screen, only a background with
// alpha below 1 lets earlier pictures through.
bool HidesEarlierCameras(const Ref<Camera>& camera) {
    return !camera->TargetTexture() && (!camera->Background() || camera->Background()->a >= 1);
}

GlTarget BlankTarget(Vector2Int size) {
    Window::EnsureContext();
    GlTarget target;
    target.Bind(size);
    GlClear(Color::Clear());
    return target;
}

}  // namespace

void Graphics::DrawFrame(GlTarget* destination) {
    DrawStatistics::Current() = {};
    DrawStatistics::StartStages();
    const Vector2Int size = Screen::Size();
    // Both reports are reset before the Covers hooks, which set them anew through Cover and
    // NoteInterfaceAsDrawn.
    screenCover.reset();
    interfaceAsDrawn = false;
    DrawHook::Run(DrawStage::Covers, {size});
    const std::vector<Ref<Camera>> cameras = Camera::All();
    if (destination) {
        // What the interface compares with is now the capture's.
        shownSize.reset();
    } else {
        const bool intoTexture =
            std::ranges::any_of(cameras, [](const Ref<Camera>& camera) { return bool(camera->TargetTexture()); });
        // An empty shownSize equals no size, so the window's first frame, and the next one after a
        // capture or ForgetShownPicture, is drawn in full.
        nothingNew = interfaceAsDrawn && worldCovers > 0 && !intoTexture && shownSize == size;
        if (nothingNew) {
            DrawStatistics::EndStage("clear");
            return;
        }
        shownSize = size;
    }
    BindDestination(destination, size);
    GlClear(Color::Black());
    DrawStatistics::EndStage("clear");

    bool world = false;
    // A screen camera is left out when a later one hides it. With A, B and C on the screen, B's
    // background opaque and C's at alpha 0.5, A is skipped and B and C are drawn in that order.
    // Cameras with a texture draw even while the world is covered.
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        if (const Ref<RenderTexture>& texture = (*camera)->TargetTexture()) {
            texture->Target().Bind(texture->Size());
            GlClear(Color::Clear());
            Draw(**camera, texture->Size(), &texture->Target());
        } else if (worldCovers == 0 && std::none_of(camera + 1, cameras.end(), HidesEarlierCameras)) {
            Draw(**camera, size, destination, screenCover);
            world = true;
        }
    }
    if (!destination) interfaceAlone = !world;

    // Drawing a camera may leave another surface bound, such as its texture, so the destination is
    // bound again for the interface.
    BindDestination(destination, size);
    const Vector2 corner = size;
    DrawHook::Run(DrawStage::Overlay, {size, glm::ortho(0.0F, corner.x, 0.0F, corner.y)});
    DrawStatistics::EndStage("interface");
}

void Graphics::CoverWorld(bool covered) {
    // Stops at zero, so that one uncover too many cannot cancel a later cover.
    worldCovers = std::max(0, worldCovers + (covered ? 1 : -1));
}

bool Graphics::IsWorldCovered() {
    return worldCovers > 0;
}

bool Graphics::DrewInterfaceAlone() {
    return interfaceAlone;
}

void Graphics::NoteInterfaceAsDrawn() {
    interfaceAsDrawn = true;
}

bool Graphics::DrewNothingNew() {
    return nothingNew;
}

void Graphics::ForgetShownPicture() {
    shownSize.reset();
}

void Graphics::Cover(const Rect& rect) {
    // Compares areas: after 100 by 50 (5000), a rectangle of 60 by 60 (3600) is ignored. On a tie
    // the first stays.
    if (!screenCover || rect.width * rect.height > screenCover->width * screenCover->height) screenCover = rect;
}

void Graphics::Draw(Camera& camera, Vector2Int size, GlTarget* destination, std::optional<Rect> covered) {
    // The remainder is taken in double before the cast to float: at 3605 seconds the shaders see
    // 5.
    Shot shot{camera.GetView(),
              size,
              camera.CullingMask(),
              camera.Background(),
              static_cast<float>(std::fmod(Time::Now(), kShaderClockPeriod)),
              covered};
    shot.view.aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // One list serves the cameras in turn, so what the last one submitted must go first.
    drawList->Clear();
    Renderer::SubmitAll(*drawList, shot.view, shot.layers);
    painter->Paint(*drawList, shot, CurrentLighting(), *camera._buffers, destination);
}

bool Graphics::DrawsFrames() {
    return Window::IsOpening() || (Window::Current() && !Window::Current()->IsOffscreen());
}

void Graphics::MakeLevelsFor(const View& view, LayerMask layers) {
    const Mesh::MakeLevelsAtOnce complete;
    const Vector2Int size = Screen::Size();
    if (size.x <= 0 || size.y <= 0) return;
    Shot shot{view, size, layers};
    shot.view.aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    DrawList list;
    Renderer::SubmitAll(list, shot.view, shot.layers);
    ScenePainter::Cull(list, shot, CurrentLighting());
}

Bitmap Graphics::CaptureFrame() {
    const Mesh::MakeLevelsAtOnce complete;
    GlTarget target = BlankTarget(Screen::Size());
    DrawFrame(&target);
    return target.Read();
}

Bitmap Graphics::Capture(Camera& camera, Vector2Int size) {
    const Mesh::MakeLevelsAtOnce complete;
    GlTarget target = BlankTarget(size);
    Draw(camera, size, &target);
    return target.Read();
}

Bitmap Graphics::Capture(DrawList& list, const Shot& shot, const Lighting& lighting) {
    const Mesh::MakeLevelsAtOnce complete;
    GlTarget target = BlankTarget(shot.size);
    // Made for this one picture, as there is no camera here whose buffers could be used.
    ShotBuffers buffers;
    painter->Paint(list, shot, lighting, buffers, &target);
    return target.Read();
}

std::string Graphics::DeviceName() {
    if (Window::ContextId() == 0) return {};
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace paxhaven
