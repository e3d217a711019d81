/*
 * Builds a screen from YAML for interface tests, then lets them look up its objects and measure
 * where they landed. Show comes first, since Get and IsAt search under the root it leaves behind.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace paxhaven {

class UiTest : public EngineTest {
protected:
    ~UiTest() override { Screen::RestoreDefaults(); }

    /// Puts a YAML list of objects on a new canvas, and runs a frame.
    void Show(const std::string& children) {
        // The counter rises before use, so successive screens are test/screen1, test/screen2 and
        // so on, and none overwrites another's content.
        const std::string address = "test/screen" + std::to_string(++_screenCount);
        WriteContent(address + ".prefab.yaml", "components: { Canvas: {}, CanvasScaler: {} }\nchildren:\n" + children);
        _root = Instantiate(Assets::Load<SceneObject>(address));
        RunFrames();
    }
    template <class T = RectTransform>
    Ref<T> Get(std::string_view path) const {
        return _root->Find(path)->GetComponent<T>();
    }
    /// Whether an object covers these pixels.
    testing::AssertionResult IsAt(std::string_view path, const Rect& expected) const {
        const Rect rect = Get(path)->WorldRect();
        // The distances of two opposite corners are added, so a shift of 0.02 counts as 0.04 and
        // still passes.
        if (glm::distance(rect.Min(), expected.Min()) + glm::distance(rect.Max(), expected.Max()) < 0.05F)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height;
    }

    Ref<SceneObject> _root;
    int _screenCount = 0;
};

}  // namespace paxhaven
