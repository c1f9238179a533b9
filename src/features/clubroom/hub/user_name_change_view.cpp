/*
 * Lets the player name the coach and records that the first naming is done. Show keeps the current
 * name for comparison; a different one goes to the server, and after that request the dialog
 * switches from its input area to its result area. Cancelling, or confirming the same name, also
 * settles the first naming.
 */
#include "features/clubroom/hub/user_name_change_view.h"

#include "api/account.h"
#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "util/string_utility.h"

namespace Orvane::View::Clubroom {
namespace {

using Domain::Store;
using Domain::UserSave;

bool IsFirstNaming() { return !Store().UserSaveList()->isSave(UserSave::NAME_CHANGE); }

}  // namespace

Routine RequestUserSave(int saveId) {
    co_await WebAPI::Send<WebAPI::UserSaveIdAPI>({.saveId = saveId}, [](const auto& reply) {
        Store().UserSaveList()->UpdateUserSave(*reply.userSaveIdResponse);
    });
}

void UserNameChangeView::Show() {
    _isShow = true;
    SetActive(true);
    ShowArea(false);
    _userNameOld = Store().User()->Name();
    _userNameInputField->SetText(_userNameOld);
}

void UserNameChangeView::ShowArea(bool isChanged) {
    _beforeArea->SetActive(!isChanged);
    _cancelButton->SetActive(!isChanged);
    _changeButton->SetActive(!isChanged);
    _afterArea->SetActive(isChanged);
    _closeButton->SetActive(isChanged);
}

void UserNameChangeView::Hide() {
    SetActive(false);
    _isShow = false;
}

void UserNameChangeView::OnClickChangeButton() {
    PlaySE(DefineSE::CONFIRM);
    // Tags go first, so an entry made of nothing but tags counts as empty below.
    const std::string name = Halvery::StringUtility::removalTag(_userNameInputField->GetText());
    // Read before the request below can set the mark and change the answer.
    const bool isFirst = IsFirstNaming();
    if (name.empty() || (name == _userNameOld && !isFirst)) {
        _isShow = false;
        return;
    }
    // Must precede the next check, whose early return would otherwise leave the mark unset.
    if (isFirst) StartRoutine(RequestUserSave(UserSave::NAME_CHANGE));
    if (name == _userNameOld) return Hide();
    StartRoutine(RequestUserNameChangeAPI(name));
}

// Takes the name by value because the routine outlives the click handler that started it.
Routine UserNameChangeView::RequestUserNameChangeAPI(std::string name) {
    co_await WebAPI::Send<WebAPI::UserChangeNameAPI>({.name = name},
                                                     [name](const auto&) { Store().User()->SetUserName(name); });
    _newNameText->SetText(name);
    ShowArea(true);
}

void UserNameChangeView::OnClickCancelButton() {
    PlaySE(DefineSE::CANCEL);
    StartRoutine(SkipNaming());
}

Routine UserNameChangeView::SkipNaming() {
    // Hiding waits for this request, so the dialog stays up until the mark has been dealt with.
    if (IsFirstNaming()) co_await RequestUserSave(UserSave::NAME_CHANGE);
    Hide();
}

void UserNameChangeView::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    Hide();
    _closeCallback();
}

}  // namespace Orvane::View::Clubroom
