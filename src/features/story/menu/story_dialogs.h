// The story menu's dialogs: the keys of a chapter, and the question before a story is read again.
#pragma once

#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View::Clubroom {

// Its two fields have the numbers 1 and 2; any other number does nothing.
class ChapterKeyPopUpWindowView : public PopUpWindow {
public:
    void Build(Node& root);
    // Leaves only the first field, and that one empty.
    void ResetActive();
    void SetTextHeader(int number, std::string text);
    // How the key is obtained, and the button that leads there.
    void SetTextField(int number, std::string text);
    void SetButtonActionField(int number, Callback<> callback);
    void SetKeyItemImage(int number, int itemId);

private:
    struct Field {
        Ref<Node> group, tail;
        Ref<Text> header, text;
        Ref<Image> keyItem;
        Ref<Button> button;
    };

    // Shows the field too. Null for a number without one.
    Field* UseField(int number);

    std::array<Field, 2> _fields;
};

class ScenarioSkipPopUpWindowView : public PopUpWindow {
public:
    void Build(Node& root);
    void SetReturnButtonCallback(Callback<> callback);
    void SetReturnButtonText(std::string text);

private:
    Ref<Button> _returnButton;
    Ref<Text> _returnButtonText;
};

}  // namespace Orvane::View::Clubroom
