/*
 * Fills the friend screen's rows and windows with data and turns clicks into calls on FriendScene.
 * A row shows one user and looks up the link and greeting in the Store; a click on it goes through
 * the list to the scene, which loads the detail and opens the detail window. That window picks its
 * buttons by the state of the link, and the search window checks its input before asking the scene
 * to search. The views send nothing themselves: they start the scene's routines, so each needs its
 * scene set before it can act.
 */
#include "features/collection/friend/friend_views.h"

#include "assets/loaders/game_asset_manager.h"
#include "assets/pictures.h"
#include "base/strings.h"
#include "config/define.h"
#include "core/audio/sounds.h"
#include "domain/chara/costume_id.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "features/collection/friend/friend_scene.h"
#include "foundation/time_util.h"
#include "master/master_data_manager.h"
#include "master/tables/challenge_tables.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "ui/frame/header_gauges.h"
#include "ui/widgets/scroll_manager.h"
#include "util/calendar.h"

namespace Orvane::View::Friends {
namespace {

using Domain::FriendState;
using Domain::Store;
using Master::MasterDataManager;

constexpr int PoolRows = 13, SpareLines = 2;

// Turns a colour into six hex digits for a text tag and leaves out alpha. Channels are clamped to
// 0 to 1 and rounded, so 1, 0.5, 0 gives FF8000, since 127.5 rounds up to 128.
std::string HexOf(Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// Only friends can be greeted. A friend without a greeting record counts as not greeted yet.
bool CanGreet(const Domain::Friend& relation) {
    if (!relation.IsFriend()) return false;
    const auto greet = Store().GreetList()->GetByFriendUserId(relation.FriendUserId());
    return !greet || !greet->IsGreetToday();
}

}  // namespace

// A row.

void FriendContentsView::UpdateData(Shared<Domain::FriendUser> user) {
    // Stored for the click handlers, which act on whichever user the row shows at that moment. As
    // rows are reused, each field below is set on every call, also when its value is empty.
    _content = user;
    SetActive(true);
    // The picture lands only while the row still shows this user: rows are recycled as the list scrolls.
    Core::Pictures::ShowCharaIcon(_charaIcon, user->ClubroomCharaId());
    _nameText->SetText(user->Name());
    _rankText->SetText(fmt::format("監督ランク:{0}", user->Rank()));
    _lastPlayText->SetText(fmt::format(
        "最終プレイ:{0}前", Halvery::TimeFormatter::DiffTimeUnit(Halvery::Calendar::ToDateTimeOffset(user->UpdatedAt()),
                                                                 Halvery::TimeUtil::GetNowDateTime())));

    // Search results may include users without a link. The relation is then null, which hides the
    // greet button and blanks the mark.
    const auto relation = Store().FriendList()->GetByFriendUserId(user->UserId());
    _greetButton->SetActive(relation && CanGreet(*relation));
    _newMark->Show(relation && relation->NewFlag() && relation->IsShowNewFlag() ? "NEW" : "");
    _rowButton->SetEnabled(true);
}

void FriendContentsView::OnClickRow() {
    PlaySE(DefineSE::CONFIRM);
    if (!_content) return;
    const auto relation = Store().FriendList()->GetByFriendUserId(_content->UserId());
    // Clears the mark on screen and also in the link, so that UpdateData does not bring it back
    // when the row is drawn again. The new flag itself stays set.
    if (relation && relation->NewFlag()) {
        _newMark->Show("");
        relation->SetShowNewFlag(false);
    }
    if (_listener) _listener(_content);
}

void FriendContentsView::OnClickGreetButton() {
    PlaySE(DefineSE::CONFIRM);
    // The scene comes from the list's cell callback; without it or a user the click only plays its
    // sound.
    if (_content && _scene) _scene->StartRoutine(_scene->RequestFriendGreetAPI(_content->ViewId()));
}

// The list.

void FriendContentsListView::Initialize(Ref<Scene::FriendScene> scene) { _scene = std::move(scene); }

// Replaces the whole content of the list. The first call also sets up the scroll manager, so
// Initialize has to run before it or the rows receive an empty scene.
void FriendContentsListView::CreateContents(std::optional<Domain::SharedList<Domain::FriendUser>> friendUserList) {
    if (!_isInitialized) {
        _isInitialized = true;
        // This callback prepares a cell: it gives the row its scene for greetings and its listener
        // for opening the detail.
        _scrollManager->Initialize(PoolRows, SpareLines,
                                   {this, [this](Node& cell) {
                                        auto& row = cell.Get<FriendContentsView>();
                                        row.SetScene(_scene);
                                        row.SetListenerButton({this, &FriendContentsListView::OnClickContents});
                                    }});
        _scrollManager->SetUpdateCallback<FriendContentsView, Shared<Domain::FriendUser>>(
            {this, [](FriendContentsView& row, const Shared<Domain::FriendUser>& user) { row.UpdateData(user); }});
    }
    _scrollManager->ClearObject();
    _emptyNotice->SetActive(false);
    _scrollManager->SetActive(true);
    // No list, as opposed to a list of users, brings up the notice. The update callbacks still run
    // after the clearing, and the scroll position is left alone.
    if (!friendUserList) {
        _emptyNotice->SetActive(true);
        _scrollManager->CallUpdateCallbackAll();
        return;
    }
    // The rows are refreshed once after the loop instead of per user, and the list then starts
    // from the top.
    for (const auto& user : *friendUserList) _scrollManager->AddObject(user, false);
    _scrollManager->CallUpdateCallbackAll();
    _scrollManager->SetScrollPos(0);
    _scrollManager->StartScroll();
}

void FriendContentsListView::OnClickContents(Shared<Domain::FriendUser> user) {
    if (_scene) _scene->ShowFriendDetailWindow(user->ViewId());
}

// The detail.

void FriendDetailWindow::Initialize(Ref<Scene::FriendScene> scene) {
    _scene = std::move(scene);
    // Loaded once here and passed to the medal each time Show finds an emblem.
    _emblemSprites.LoadSprites();
    Hide();
}

// Needs both objects, as it reads them at once. They are kept because the buttons later act on
// this link and this user.
void FriendDetailWindow::Show(Shared<Domain::Friend> relation, Shared<Domain::FriendUserDetail> detail) {
    _friend = std::move(relation);
    _detail = std::move(detail);
    SetActive(true);
    GetNode().SetAsLastSibling();

    // Hides the previous user's costume until the new picture has arrived.
    _costumeImage->SetColor(Colors::Clear);
    const Domain::CostumeId costume(_detail->CostumeId());
    const Ref<Image> image = _costumeImage;
    // Captured by value to compare with the costume on display when loading ends. The check goes
    // by costume and not by user, which is enough, because two users with the same costume need
    // the same picture.
    const int shown = _detail->CostumeId();
    Core::GameAssetManager::Instance()->LoadCharaCostumeImageCheckGK(
        costume.CharaId(), costume.Month(), costume.No(), {image, [this, image, shown](Shared<Sprite> sprite) {
                                                               // A picture for a user who is no longer shown is
                                                               // dropped.
                                                               if (!_detail || _detail->CostumeId() != shown) return;
                                                               image->SetSprite(std::move(sprite));
                                                               image->SetColor(Colors::White);
                                                           }});

    const auto tables = MasterDataManager::Instance();
    _nameText->SetText(_detail->Name());
    _rankText->SetText(fmt::format("{}", _detail->Rank()));
    _viewIdText->SetText(fmt::format("{}", _detail->ViewId()));
    // A costume missing from the master table leaves the name blank, and a missing emblem hides
    // the medal.
    const auto costumeRow = tables->MasterCostume()->TryFind(_detail->CostumeId());
    _costumeNameText->SetText(costumeRow ? costumeRow->name : "");
    _orvaneText->SetText(fmt::format("{}", _detail->Orvane()));
    const auto emblem = tables->MasterEmblem()->TryFind(_detail->EmblemId());
    _medal->SetActive(static_cast<bool>(emblem));
    if (emblem) _medal->SetEmblemObject(emblem->rarity, emblem->name, _emblemSprites);

    const auto friends = Store().FriendList();
    // Sent requests take up room as well: with a limit of 50, 30 friends and 20 sent requests
    // leave none.
    const bool hasRoom = friends->GetFriendAndRequestToCount() < friends->GetFriendLimit();
    const FriendState state = _friend->State();
    // Names the action that OnClickButtonTrue will start for the same state, so the two switches
    // must be changed together.
    const auto label = [&]() -> std::string {
        switch (state) {
            case FriendState::None: return "申請";
            case FriendState::Friend: return "解除";
            case FriendState::RequestTo: return "取消";
            case FriendState::RequestFrom: return "承認";
        }
        return "";
    }();
    // The state arrives as a plain integer, so a value outside 0 to 3 is possible; it gets no
    // caption and no button.
    const bool isKnown = static_cast<int>(state) >= 0 && static_cast<int>(state) <= 3;
    _trueText->SetText(label);
    // Removing a friend and cancelling a request free a place and are offered even when the list
    // is full. Sending and accepting need room.
    _trueButton->SetActive(isKnown && (state == FriendState::Friend || state == FriendState::RequestTo || hasRoom));
    _falseButton->SetActive(state == FriendState::RequestFrom);
}

// Reads the state kept by Show, so the action fits the caption the player saw. The requests take
// the view id, not the user id. The window is closed by ApplyChange once the reply is in.
void FriendDetailWindow::OnClickButtonTrue() {
    PlaySE(DefineSE::CONFIRM);
    if (!_friend || !_detail || !_scene) return;
    const int viewId = _detail->ViewId();
    switch (_friend->State()) {
        case FriendState::None: _scene->StartRoutine(_scene->RequestFriendRequestAPI(viewId)); break;
        case FriendState::Friend: _scene->StartRoutine(_scene->RequestFriendRemoveAPI(viewId)); break;
        case FriendState::RequestTo: _scene->StartRoutine(_scene->RequestFriendRequestCancelAPI(viewId)); break;
        case FriendState::RequestFrom: _scene->StartRoutine(_scene->RequestFriendAcceptAPI(viewId)); break;
    }
}

void FriendDetailWindow::OnClickButtonFalse() {
    PlaySE(DefineSE::CONFIRM);
    // Checks the state again, so a rejection is sent only for a received request.
    if (_friend && _detail && _scene && _friend->State() == FriendState::RequestFrom)
        _scene->StartRoutine(_scene->RequestFriendRejectAPI(_detail->ViewId()));
}

void FriendDetailWindow::OnClickButtonClose() {
    PlaySE(DefineSE::CANCEL);
    Hide();
}

// The search.

void FriendSearchWindow::Initialize(Ref<Scene::FriendScene> scene) {
    _scene = std::move(scene);
    Hide();
    std::vector<std::string> options;
    // Ids and options are added in the same pass, so an index in the drop-down is also the index
    // into _charaIds. Skipping an entry in one would shift the other.
    for (const auto& chara : MasterDataManager::Instance()->MasterChara()->FindPlayableCharaList()) {
        _charaIds.push_back(chara->CharaId);
        // A character without a personal colour gets white, and the empty text is not parsed.
        const Color color =
            chara->PersonalColor.empty() ? Colors::White : DefineColor::HexToColor(chara->PersonalColor);
        options.push_back(fmt::format("<color=#{0}>{1}</color>", HexOf(color), chara->Name));
    }
    _charaDropDown->ClearOptions();
    _charaDropDown->AddOptions(options);
}

void FriendSearchWindow::Show() {
    PlaySE(DefineSE::CONFIRM);
    SetActive(true);
    GetNode().SetAsLastSibling();
    // Read from the Store each time the window opens.
    _ownIdText->SetText(fmt::format("あなたのID\n{0}", Store().User()->ViewId()));
}

void FriendSearchWindow::OnClickButtonSearchViewId() {
    PlaySE(DefineSE::CONFIRM);
    const std::string typed = _viewIdField->GetText();
    const std::string text(Trim(typed));
    if (text.empty() || !_scene) return;
    // The field takes digits only; anything that is still no 32-bit number is not sent.
    const auto viewId = TryParseInt(text);
    // The player's own id is not searched for. Ten digits can still be too large: 9999999999 is
    // above 2147483647 and gives no number.
    if (!viewId || *viewId == Store().User()->ViewId()) return;
    _scene->StartRoutine(_scene->RequestFriendSearchViewIdAPI(*viewId));
}

void FriendSearchWindow::OnClickButtonSearchCharaId() {
    PlaySE(DefineSE::CONFIRM);
    const int index = _charaDropDown->Value();
    // Guards the lookup when nothing is selected or the list is empty.
    if (!_scene || index < 0 || index >= static_cast<int>(_charaIds.size())) return;
    _scene->StartRoutine(_scene->RequestFriendSearchCharaIdAPI(_charaIds.at(index)));
}

void FriendSearchWindow::OnClickButtonFalse() {
    PlaySE(DefineSE::CANCEL);
    Hide();
}

// The result.

void FriendResultWindow::Show(std::string text) {
    // The text comes ready from the server's reply. The window then moves in front of its
    // siblings.
    _text->SetText(std::move(text));
    SetActive(true);
    GetNode().SetAsLastSibling();
}

// Just hides the window; ApplyChange has already redrawn the list behind it.
void FriendResultWindow::OnClickButtonClose() {
    PlaySE(DefineSE::CANCEL);
    Hide();
}

}  // namespace Orvane::View::Friends
