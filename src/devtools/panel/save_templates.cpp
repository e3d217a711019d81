// The debug panel's card of save templates: named copies of a save, kept under the storage prefix "saves/", with a
// filter, a name, and buttons that upload and delete one. Nothing stores templates yet, so the list stays empty
// and the buttons do nothing.

#include "engine/core/function.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/input_field.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

/// One row of the list: a template's name, what a tap on it does, and what its delete does.
struct SaveTemplateViewModel {
    std::string Text;
    Action ButtonAction;
    Action DeleteAction;

    bool operator==(const SaveTemplateViewModel&) const = default;
};

class SaveTemplateRecyclerView final : public SingleViewTypeAdapter<SaveTemplateViewModel> {
    REFLECTED(SaveTemplateRecyclerView, SingleViewTypeAdapter);

public:
    static constexpr char Amazonkey[] = "saves/";

private:
    // Not even the list's own creation: with no templates stored, there is nothing to show.
    void OnCreate() override {}

    Ref<InputField> _filterInputField, _inputField;
    Ref<ScreenElement> _saveTemplateScreenElement;
    std::vector<std::string> _allTemplates;
};
REFLECT(SaveTemplateRecyclerView, _filterInputField, _inputField, _saveTemplateScreenElement);

class SaveTemplateUpload final : public BaseButton {
    REFLECTED(SaveTemplateUpload, BaseButton);

    void OnClick() override {}

    Ref<InputField> _inputField;
};
REFLECT(SaveTemplateUpload, _inputField);

class SaveTemplateDelete final : public BaseButton {
    REFLECTED(SaveTemplateDelete, BaseButton);

    void OnClick() override {}

    Ref<InputField> _inputField;
};
REFLECT(SaveTemplateDelete, _inputField);

}  // namespace paxhaven
