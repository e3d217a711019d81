/*
 * Draws what one address names, trying the kinds in a fixed order: model recipe, scene, prefab,
 * sprite sheet, single sprite; the first that exists wins. Models are built as geometry and handed
 * to TakePicture, and sprites are copied out of their textures, so neither runs any frames. Scenes
 * and prefabs are set up in the engine, run until settled and captured. Objects created for a
 * picture stay in the engine, so a caller that draws several has to reset it in between.
 */
#include "preview/subjects.h"

#include "engine/art/recipe/recipe_book.h"
#include "engine/art/sprite_sheet.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/io/content_folders.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"

namespace paxhaven::preview {
namespace {

/// Long enough for layout to settle and for opening animations to end.
constexpr int kSettlingFrames = 40;

Bitmap CaptureSettled() {
    // Time advances by a fixed step, so the 40 frames are always two thirds of a second, however
    // long they take to compute.
    for (int frame = 0; frame < kSettlingFrames; ++frame) Engine::RunFrame(1.0 / 60);
    return Graphics::CaptureFrame();
}

/// `words` are the recipe's path, then "name=value" for each parameter; "far=1" to "far=3" shows it as it is drawn
/// from afar.
Bitmap DrawModel(const std::vector<std::string>& words, const PictureOptions& options) {
    ModelParameters parameters;
    int far = 0;
    // The first word is the path. `far` is taken out as the level of detail and is not passed on
    // as a parameter of the recipe.
    for (const std::string& word : std::span(words).subspan(1)) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) throw std::runtime_error(fmt::format("Expected name=value, not '{}'", word));
        if (word.substr(0, equals) == "far")
            far = std::stoi(word.substr(equals + 1));
        else
            parameters[word.substr(0, equals)] = word.substr(equals + 1);
    }
    float lost = 0;
    // Build also fills `lost`, which is printed below as the distance that the model strays from
    // its close-up form.
    const Geometry geometry = Flatten(RecipeBook().Build(words.front(), parameters, far, &lost));
    const Vector3 size = geometry.CalculateBounds().Size();
    fmt::print("{}: {} triangles, {:.1f} x {:.1f} x {:.1f}, strays {:.2f} m from the one up close\n", words.front(),
               geometry.faces.size(), size.x, size.y, size.z, lost);
    return TakePicture(geometry, options);
}

std::vector<Vector3> CornersOfRenderers(const SceneObject& object) {
    std::vector<Vector3> corners;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->GetBounds();
        // The three bits of i choose the minimum or maximum on each axis: 5 is 101 in binary, so
        // it gives the maximum x, minimum y and maximum z.
        for (int i = 0; i < 8; ++i)
            corners.push_back(bounds.Min() + bounds.Size() * Vector3(i & 1, (i >> 1) & 1, i >> 2));
    }
    return corners;
}

Ref<Camera> AddCamera() {
    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackground(kBackdrop.ToColor());
    return camera;
}

Bitmap DrawWorldPrefab(const Ref<SceneObject>& prefab, const PictureOptions& options) {
    // The light is turned to the sun direction that PictureLighting gives for the same options.
    Instantiate(Assets::Load<SceneObject>(options.night ? "engine/lighting/night" : "engine/lighting/day"), {},
                LookRotation(PictureLighting(options).sun.direction, kUp));
    const Ref<SceneObject> object = Instantiate(prefab);
    // A prefab may be stored inactive, and its copy would then not be drawn.
    object->SetActive(true);

    // The view is fitted to the bounds before any frame has run; what moves or grows while
    // settling does not change it.
    const View view = ViewOf(CornersOfRenderers(*object), options);
    const Ref<Camera> camera = AddCamera();
    camera->GetTransform().SetPositionAndRotation(view.position, view.rotation);
    camera->SetFieldOfView(view.fieldOfView);
    camera->SetNearClipPlane(view.nearClip);
    camera->SetFarClipPlane(view.farClip);
    return CaptureSettled();
}

// The canvas is scaled to the picture: at 1600x900 and zoom 2 the reference is 800x450, so a unit
// covers two pixels. The camera supplies the backdrop.
Bitmap DrawInterfacePrefab(const Ref<SceneObject>& prefab, const PictureOptions& options) {
    AddCamera();
    const Ref<SceneObject> screen = SceneObject::Create("Screen");
    screen->AddComponent<Canvas>();
    const Ref<CanvasScaler> scaler = screen->AddComponent<CanvasScaler>();
    // A unit is a pixel at zoom 1, so a piece of the kit has the size that it has on a 1920x1080 screen.
    scaler->SetReferenceResolution(Vector2(options.size) / options.zoom);
    Instantiate(prefab, screen)->SetActive(true);
    return CaptureSettled();
}

Bitmap DrawSprites(const std::vector<Ref<Sprite>>& sprites, Vector2Int size) {
    const int count = static_cast<int>(sprites.size());
    // Columns are added until enough square cells fit. For 5 sprites on 600x450, one column has
    // cells of 600 and no full row, two have cells of 300 and room for 2, three have cells of 200
    // and room for 6. The search ends at cells of one pixel, before a division by zero.
    int columns = 1;
    while (size.x / columns > 1 && columns * (size.y / (size.x / columns)) < count) ++columns;
    const int cell = size.x / columns;

    Bitmap page(size.x, size.y);
    for (int i = 0; i < count; ++i) {
        const Bitmap& texture = sprites[i]->GetTexture()->GetBitmap();
        const Rect& rect = sprites[i]->GetCut().rect;
        // The cut counts from the bottom of the texture, the bitmap from its top: in a texture 256
        // high, a cut whose upper edge is at 240 starts at row 16.
        const Vector2Int whole = rect.Size(), corner(rect.x, static_cast<float>(texture.Height()) - rect.Max().y);
        // The longer side takes up to 85% of the cell, and small sprites are not enlarged: 400
        // pixels in a cell of 200 are scaled by 170 / 400 = 0.425.
        const float scale = std::min(0.85F * static_cast<float>(cell) / std::max(rect.width, rect.height), 1.0F);
        // A very thin sprite would round down to nothing, so each side keeps at least one pixel.
        const Vector2Int shown = glm::max(Vector2Int(rect.Size() * scale), 1);
        page.Blend(texture.Cropped(corner.x, corner.y, whole.x, whole.y).Resized(shown.x, shown.y),
                   i % columns * cell + (cell - shown.x) / 2, i / columns * cell + (cell - shown.y) / 2);
    }
    return page;
}

}  // namespace

Bitmap PictureOf(const std::string& subject, const PictureOptions& options) {
    Screen::SetSize(options.size);
    // Only models take parameters after a comma; the later lookups use the subject as a whole.
    if (const auto words = Split(subject, ','); ContentFolders::Find(words.at(0) + ".model.yaml"))
        return DrawModel(words, options);
    if (SceneManager::Exists(subject)) {
        SceneManager::Load(subject);
        return CaptureSettled();
    }
    // A RectTransform on the root decides that a prefab belongs on a canvas and not in the world.
    if (const auto prefab = Assets::Find<SceneObject>(subject))
        return prefab->GetComponent<RectTransform>() ? DrawInterfacePrefab(prefab, options)
                                                     : DrawWorldPrefab(prefab, options);
    if (const auto sheet = Assets::Find<SpriteSheet>(subject)) {
        std::vector<Ref<Sprite>> sprites;
        for (const std::string& name : sheet->SpriteNames()) sprites.push_back(sheet->GetSprite(name));
        return DrawSprites(sprites, options.size);
    }
    if (const auto sprite = Assets::Find<Sprite>(subject)) return DrawSprites({sprite}, options.size);
    throw std::runtime_error(fmt::format("No model, scene, prefab, sheet or sprite is called '{}'", subject));
}

}  // namespace paxhaven::preview
