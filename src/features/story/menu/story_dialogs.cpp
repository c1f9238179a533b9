/*
 * A chapter's keys are shown by calling ResetActive and then the numbered setters, which switch on
 * just the parts they fill. UseField turns a number into a field for all of them, so the range
 * check sits in one place. The skip dialog adds a return button to the common pop-up window and
 * guards its callback.
 */
#include "features/story/menu/story_dialogs.h"

#include "assets/pictures.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Orvane::View::Clubroom {

// Call this before filling the dialog for another chapter, or parts set for the last one stay
// visible. The second group stays hidden until a setter names number 2.
void ChapterKeyPopUpWindowView::ResetActive() {
    for (const Field& field : _fields) {
        field.group->SetActive(&field == &_fields.front());
        field.header->SetActive(false);
        field.text->SetActive(false);
        field.tail->SetActive(false);
        field.button->SetActive(false);
        Core::Pictures::Clear(field.keyItem);
    }
}

ChapterKeyPopUpWindowView::Field* ChapterKeyPopUpWindowView::UseField(int number) {
    // Numbers start at 1 while the array starts at 0: number 2 gives _fields.at(1), and 0 or 3
    // gives null before the array is touched.
    if (number < 1 || number > std::ssize(_fields)) return nullptr;
    Field& field = _fields.at(number - 1);
    field.group->SetActive(true);
    return &field;
}

void ChapterKeyPopUpWindowView::SetTextHeader(int number, std::string text) {
    const Field* field = UseField(number);
    if (!field) return;
    field->header->SetActive(true);
    field->header->SetText(std::move(text));
}

void ChapterKeyPopUpWindowView::SetTextField(int number, std::string text) {
    const Field* field = UseField(number);
    if (!field) return;
    field->text->SetActive(true);
    field->text->SetText(std::move(text));
    // The arrow belongs to the condition text and appears only with it.
    field->tail->SetActive(true);
}

void ChapterKeyPopUpWindowView::SetButtonActionField(int number, Callback<> callback) {
    const Field* field = UseField(number);
    if (!field) return;
    field->button->SetActive(true);
    field->button->OnClick().Set(std::move(callback));
}

void ChapterKeyPopUpWindowView::SetKeyItemImage(int number, int itemId) {
    if (const Field* field = UseField(number))
        Core::Pictures::ShowItem(field->keyItem, Core::ItemAssetManager::ItemCategory::KeyItem, itemId);
}

void ScenarioSkipPopUpWindowView::SetReturnButtonCallback(Callback<> callback) {
    _returnButton->OnClick().Set({this, [this, callback = std::move(callback)] {
                                      // Tested at the tap, not when the callback is set, so a tap
                                      // during the closing of the window does not run the action.
                                      if (!IsClosing()) callback();
                                  }});
}

void ScenarioSkipPopUpWindowView::SetReturnButtonText(std::string text) { _returnButtonText->SetText(std::move(text)); }

}  // namespace Orvane::View::Clubroom
