// The game's modal dialog, and the base of its special ones: a message with a yes and a no button, or one that closes.
// No button closes the window by itself; the owner's callback does, with UpdatePopUp(false).
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class PopUpWindow : public ViewComponent {
public:
    static constexpr int DefaultFontSize = 20;

    // A plain dialog, initialised and hidden.
    static Ref<PopUpWindow> Create(Node& canvas);

    void Build(Node& root);
    // Hides the dialog and gives it two buttons.
    void Initialize();
    bool IsLoaded() const { return _isLoaded; }
    // Opens or closes it, over six frames. Without `isOverlayHide`, the screen stays covered after the closing.
    void UpdatePopUp(bool isActive, bool isOverlayHide = true);
    // From opening until it has finished closing.
    bool IsShown() const { return GetNode().IsActiveSelf(); }
    // A derived dialog's own buttons should ignore presses meanwhile, as these three do.
    bool IsClosing() const { return _isUpdate && !_isOpening; }

    // The two usual sequences, for a routine to await: they open the dialog with this text, and close it on a press.
    RoutineOf<bool> Ask(std::string text, std::string trueLabel = "はい", std::string falseLabel = "いいえ");
    Routine Tell(std::string text, std::string closeLabel = "閉じる");

    void SetButtonOne(bool isOne);
    void SetWindowText(std::string text, int fontSize = DefaultFontSize);
    void SetTrueButtonText(std::string text, int fontSize = DefaultFontSize);
    void SetFalseButtonText(std::string text, int fontSize = DefaultFontSize);
    void SetCloseButtonText(std::string text, int fontSize = DefaultFontSize);

    // Each replaces what its button did; the button's sound comes first.
    void SetTrueOnClickCallback(Callback<> callback);
    void SetFalseOnClickCallback(Callback<> callback);
    void SetCloseOnClickCallback(Callback<> callback);

    void SetTrueButtonActive(bool active);
    void SetFalseButtonActive(bool active);
    void SetCloseButtonActive(bool active);
    void SetTrueButtonInteractable(bool interactable);
    void SetFalseButtonInteractable(bool interactable);
    void SetCloseButtonInteractable(bool interactable);
    void SetPopUpWindowActive(bool isActive) { _windowRect->SetActive(isActive); }
    // Where the window stands, from the middle of the screen.
    void SetWindowPlace(Vec2 place) { _windowRect->SetAnchoredPosition(place); }
    // A plain dialog fits its height to its text, no lower than this: a short note can stand where a dialog of the
    // usual height has no room.
    void SetLeastWindowHeight(float height) { _leastHeight = height; }
    float WindowHeight() const { return _windowRect->Size().y; }

protected:
    // A derived dialog's Build starts with this and fills the node that it gives. The message covers that node at
    // first.
    Node& BuildWindow(Node& root, Vec2 size, std::optional<std::string> title = std::nullopt);

    Ref<Node> _windowRect;
    Ref<Text> _text;
    Ref<Button> _trueButton, _falseButton, _closeButton;
    Ref<Text> _trueText, _falseText, _closeText;
    Vec3 _maxScale{1}, _minScale{0};

private:
    Routine UpdateCoroutinePopUp();
    void UpdateLocalScale();
    void SetOnClick(Button& button, int sound, Callback<> callback);
    RoutineOf<bool> AwaitAnswer();
    void FitWindowToText();

    Vec3 _windowScaleSpeed{0.2f};
    RoutineHandle _animation;
    int _updateTime = 0;
    bool _isOpening = false;
    bool _isOverlayHide = true;
    bool _isUpdate = false;
    bool _isLoaded = false;
    std::optional<float> _leastHeight;
    bool _isPlain = false;
};

}  // namespace Orvane::View
