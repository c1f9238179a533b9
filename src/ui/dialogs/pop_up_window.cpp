/*
 * Opens and closes a dialog by scaling its window over a few frames, and turns its buttons into an
 * answer that a routine can await. UpdatePopUp sets the animation's state and starts the routine
 * that calls UpdateLocalScale once a frame until _isUpdate falls. Ask and Tell dress the same
 * window for a question or a notice and share AwaitAnswer. Button callbacks pass through
 * SetOnClick, which ignores taps during closing.
 */
#include "ui/dialogs/pop_up_window.h"

#include "core/audio/sounds.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Orvane::View {
namespace {

// Five shrinking steps that together overshoot the target a little.
constexpr int Steps = 5;
// For a largest scale of 1 the steps are about 0.32, 0.246, 0.190, 0.146 and 0.112, together
// 1.015.
constexpr float FirstStepBoost = 1.6f, StepDecay = 0.77f;

void SetText(Text& label, std::string text, int fontSize) {
    label.SetText(std::move(text));
    label.SetFontSize(static_cast<float>(fontSize));
}

}  // namespace

Ref<PopUpWindow> PopUpWindow::Create(Node& canvas) {
    const auto window = canvas.Create<PopUpWindow>("PopUp");
    window->Initialize();
    return window;
}

// Leaves the window hidden, at its smallest scale and with the two answer buttons chosen. Create
// does this for a new window.
void PopUpWindow::Initialize() {
    SetActive(true);
    _windowRect->SetLocalScale(_minScale);
    _isUpdate = false;
    SetButtonOne(false);
    _isLoaded = true;
    SetActive(false);
}

void PopUpWindow::UpdatePopUp(bool isActive, bool isOverlayHide) {
    _isUpdate = true;
    _isOpening = isActive;
    _isOverlayHide = isOverlayHide;
    _updateTime = Steps;
    _windowScaleSpeed = _maxScale / static_cast<float>(Steps) * FirstStepBoost;
    if (isActive) {
        // Of several open dialogs, the newest is in front.
        GetNode().SetAsLastSibling();
        SetActive(true);
    }
    // The scale jumps to the starting end, so a call in the middle of an animation begins afresh
    // instead of from the current size.
    _windowRect->SetLocalScale(isActive ? _minScale : _maxScale);
    // Two routines at once would both step the scale in the same frame.
    _animation.Stop();
    _animation = StartRoutine(UpdateCoroutinePopUp());
}

Routine PopUpWindow::UpdateCoroutinePopUp() {
    PlaySE(DefineSE::DIALOG);
    while (_isUpdate) {
        UpdateLocalScale();
        co_await NextFrame();
    }
}

void PopUpWindow::UpdateLocalScale() {
    if (_updateTime > 0) {
        --_updateTime;
        _windowRect->SetLocalScale(_windowRect->LocalScale() + (_isOpening ? _windowScaleSpeed : -_windowScaleSpeed));
        _windowScaleSpeed *= StepDecay;
        return;
    }
    // The call after the five steps sets the exact scale, which removes the overshoot, and ends
    // the loop.
    _windowRect->SetLocalScale(_isOpening ? _maxScale : _minScale);
    _isUpdate = false;
    // A closed window stays active at its smallest scale if the caller passed false for
    // isOverlayHide.
    if (!_isOpening && _isOverlayHide) SetActive(false);
}

RoutineOf<bool> PopUpWindow::Ask(std::string text, std::string trueLabel, std::string falseLabel) {
    // The buttons are set anew each time, because a Tell on the same window may have left just the
    // close button.
    SetButtonOne(false);
    SetWindowText(std::move(text));
    SetTrueButtonText(std::move(trueLabel));
    SetFalseButtonText(std::move(falseLabel));
    co_return co_await AwaitAnswer();
}

Routine PopUpWindow::Tell(std::string text, std::string closeLabel) {
    SetButtonOne(true);
    SetWindowText(std::move(text));
    SetCloseButtonText(std::move(closeLabel));
    co_await AwaitAnswer();
}

RoutineOf<bool> PopUpWindow::AwaitAnswer() {
    // The answer is shared with the callbacks because they stay on the buttons and can outlive
    // this routine if it is stopped. An empty optional means no answer yet.
    const auto answer = MakeShared<std::optional<bool>>();
    const auto answering = [this, answer](bool value) {
        return Callback<>(this, [this, answer, value] {
            *answer = value;
            UpdatePopUp(false);
        });
    };
    SetTrueOnClickCallback(answering(true));
    SetFalseOnClickCallback(answering(false));
    // Closing counts as a no, and Tell discards the value.
    SetCloseOnClickCallback(answering(false));
    UpdatePopUp(true);
    // The wait ends on the answer, not on the end of the closing animation. A following Ask may
    // therefore reopen the window mid-way, and UpdatePopUp stops the old animation.
    co_await Until([&] { return answer->has_value(); });
    co_return **answer;
}

void PopUpWindow::SetButtonOne(bool isOne) {
    SetTrueButtonActive(!isOne);
    SetFalseButtonActive(!isOne);
    SetCloseButtonActive(isOne);
}

void PopUpWindow::SetWindowText(std::string text, int fontSize) {
    SetText(*_text, std::move(text), fontSize);
    // A window that is not plain keeps its size whatever the length of the text.
    if (_isPlain) FitWindowToText();
}

void PopUpWindow::SetTrueButtonText(std::string text, int fontSize) { SetText(*_trueText, std::move(text), fontSize); }
void PopUpWindow::SetFalseButtonText(std::string text, int fontSize) {
    SetText(*_falseText, std::move(text), fontSize);
}
void PopUpWindow::SetCloseButtonText(std::string text, int fontSize) {
    SetText(*_closeText, std::move(text), fontSize);
}

void PopUpWindow::SetTrueOnClickCallback(Callback<> callback) {
    SetOnClick(*_trueButton, DefineSE::CONFIRM, std::move(callback));
}
void PopUpWindow::SetFalseOnClickCallback(Callback<> callback) {
    SetOnClick(*_falseButton, DefineSE::CANCEL, std::move(callback));
}
void PopUpWindow::SetCloseOnClickCallback(Callback<> callback) {
    SetOnClick(*_closeButton, DefineSE::CANCEL, std::move(callback));
}

void PopUpWindow::SetOnClick(Button& button, int sound, Callback<> callback) {
    button.OnClick().Set({this, [this, sound, callback = std::move(callback)] {
                              // The first answer stands: a tap while the window closes neither
                              // sounds nor reaches the callback.
                              if (IsClosing()) return;
                              PlaySE(sound);
                              callback();
                          }});
}

void PopUpWindow::SetTrueButtonActive(bool active) { _trueButton->SetActive(active); }
void PopUpWindow::SetFalseButtonActive(bool active) { _falseButton->SetActive(active); }
void PopUpWindow::SetCloseButtonActive(bool active) { _closeButton->SetActive(active); }

// Unlike SetTrueButtonActive, this leaves the button in view and changes whether it can be
// pressed.
void PopUpWindow::SetTrueButtonInteractable(bool interactable) { _trueButton->SetInteractable(interactable); }
void PopUpWindow::SetFalseButtonInteractable(bool interactable) { _falseButton->SetInteractable(interactable); }
void PopUpWindow::SetCloseButtonInteractable(bool interactable) { _closeButton->SetInteractable(interactable); }

}  // namespace Orvane::View
