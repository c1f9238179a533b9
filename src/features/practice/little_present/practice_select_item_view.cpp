/*
 * Carries an item from its cell to a member, decides whether the count pop-up opens, and shows the
 * gains of a gift. SelectItem starts a drag routine, which starts a search routine beside it: one
 * moves the picture with the finger, the other keeps the target mark and the status panel in step
 * with the member beneath. HandOverLittlePresent checks the caps, opens the pop-up or takes the
 * mark back, and raises isHandOver, by which the search ends and clears the selection. The result
 * view works apart from this and turns a gift's answer into rising texts.
 */
#include "features/practice/little_present/practice_select_item_view.h"

#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/practice/little_present.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/camera.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/practice_scene.h"
#include "features/practice/results/practice_status_controller.h"
#include "foundation/alerts/alert_view_controller.h"
#include "foundation/touch/touch_manager.h"

namespace Orvane::View::Practice::LittlePresent {
namespace {

using Orvane::AlertViewController;

constexpr int DragSe = 62, FavoriteSe = 15;

const char* const CapLabels[] = {"シュート", "ドリブル", "パス", "ディフェンス", "オルヴァネ値"};

}  // namespace

void PracticeSelectItemView::SelectItem(Ref<Image> itemImage, ItemData& itemData) {
    GetNode().SetWorldPosition({Vec2(itemImage->GetNode().WorldPosition()), 0});
    _baseItemImage = itemImage;
    _selectItemImage->SetSprite(itemImage->GetSprite());
    // Points into the cell's own record, so the receiver written at the hand-over lands there.
    // While it is set, IsSelecting is true.
    _selectItemData = &itemData;
    GetNode().SetActive(true);
    // Has to be cleared before Drag starts: left true from the last gift, it would make the new
    // search tidy up in its first step.
    isHandOver = false;
    _practiceScene->SetSelectItemFlg(true);
    StartRoutine(Drag());
}

Routine PracticeSelectItemView::Drag() {
    // The handle is kept so that the hand-over can tell that a search was started.
    _SdCharaSearchCoroutine = StartRoutine(SdCharaSearch());
    PlaySE(DragSe);
    while (true) {
        OnDrag();
        co_await NextFrame();
    }
}

void PracticeSelectItemView::OnDrag() {
    const auto touch = Halvery::TouchManager::Instance();
    if (!touch) return;
    GetNode().SetWorldPosition({Camera::Main().ScreenToWorld(touch->GetTouchPosition()), 0});
}

Routine PracticeSelectItemView::SdCharaSearch() {
    auto* controller = _practiceScene->SdController();
    while (true) {
        // Marks change when the index differs from the last frame's. Moving from member 2 to
        // member 5 marks 5, shows its status and then unmarks 2; moving from 5 to empty ground
        // gives -1, unmarks 5 and hides the status.
        const int back = _selectSdCharaIndex;
        // Looked at before searching, so the step after the release does not mark anyone anew.
        if (isHandOver) {
            TidyUp();
            co_return;
        }
        _selectSdCharaIndex = controller->SearchTouchSdChara(Vec2(GetNode().WorldPosition()), true);
        if (_selectSdCharaIndex != back) {
            if (_selectSdCharaIndex != -1) {
                controller->littlePresentTarget(_selectSdCharaIndex);
                _practiceScene->ShowCharaStatus(_selectSdCharaIndex);
                _selectSdCharaId = controller->GetCharaId(_selectSdCharaIndex);
            }
            if (back != -1) {
                controller->littlePresentTargetCancel(back);
                // Hidden just when no new member was found; otherwise this would close the status
                // that was shown a moment ago for the new one.
                if (_selectSdCharaIndex == -1) _practiceScene->HideCharaStatus();
            }
        } else if (_selectSdCharaIndex != -1 && !_practiceScene->IsShowCharaStatus()) {
            // The finger rests on the same member but the status is not up, so it is asked for
            // again.
            _practiceScene->ShowCharaStatus(_selectSdCharaIndex);
        }
        co_await NextFrame();
    }
}

// Ends the selection. With the data pointer null, IsSelecting is false and a further
// HandOverLittlePresent returns at once.
void PracticeSelectItemView::TidyUp() {
    _selectItemImage->SetSprite(nullptr);
    _selectItemData = nullptr;
    _selectSdCharaIndex = _selectSdCharaId = -1;
    _practiceScene->HideCharaStatus();
    GetNode().SetActive(false);
}

// A fresh hand-over looks at the receiver alone, whatever partner an earlier gift of this item had; and whenever the
// pop-up does not open, the member's mark is taken back.
void PracticeSelectItemView::HandOverLittlePresent() {
    if (!_selectItemData) return;
    ItemData& data = *_selectItemData;
    auto* controller = _practiceScene->SdController();
    bool isOpened = false;
    if (_selectSdCharaIndex != -1) {
        // Written before the cap check, because a refusal in there reads onePersonCharaIndex to
        // take the mark back.
        data.onePersonCharaIndex = _selectSdCharaIndex;
        data.onePersonCharaId = _practiceScene->GetCharaId(_selectSdCharaIndex);
        data.twoPersonCharaId = -1;
        if (SetSelectableNumParamStatus() && data.GetSelectableNum(data.onePersonCharaId, -1) >= 1) {
            const auto texture = controller->GetCharaView(_selectSdCharaIndex)->GetCharaTexture();
            _itemNumSelectPopupController->DisplayPopup(_baseItemImage, texture, data, _practiceScene->IsTutorial());
            isOpened = true;
            _practiceScene->OnLittlePresentCharaTutorial();
        } else {
            controller->littlePresentTargetCancel(_selectSdCharaIndex);
        }
    }
    // The search routine tidies up in its next step, once the count pop-up has taken what it needs.
    isHandOver = true;
    // Without a pop-up nothing needs the selection any longer, so it is cleared here instead of in
    // the search's next step. The reference data must not be used as the selection after this.
    if (!isOpened && _SdCharaSearchCoroutine) {
        _selectSdCharaIndex = -1;
        TidyUp();
    }
    _practiceScene->SetSelectItemFlg(false);
}

// Relies on the member id that the search stored, and an unknown id refuses without a message. A
// gift with at most one effect is refused when no use fits. One with several effects is also
// refused when the four skills are capped; otherwise it goes on, with a warning that names what
// will not rise.
bool PracticeSelectItemView::SetSelectableNumParamStatus() {
    const ItemData& data = *_selectItemData;
    const auto chara = Domain::Store().CharaList()->GetChara(_selectSdCharaId);
    if (!chara) return false;
    // A member without a costume counts with a coach value of 0.
    const int coachOrvane = chara->Costume() ? chara->Costume()->Orvane() : 0;
    const SelectableRooms rooms = data.RoomsOf(*chara, coachOrvane);
    const int s = data.SelectableNumFor(rooms);
    // The order must match CapLabels, since one index reads both: 0 is シュート and 4 is オルヴァネ値. A
    // room below 1 counts as capped.
    const std::array<int, 5> left{rooms.shoot, rooms.dribble, rooms.pass, rooms.defense, rooms.orvane};
    const auto capped = [&](size_t i) { return left.at(i) < 1; };
    auto* controller = _practiceScene->SdController();
    const auto refuse = [&](std::string title, std::string message) {
        AlertViewController::Show(std::move(title), std::move(message));
        controller->littlePresentTargetCancel(data.onePersonCharaIndex);
        return false;
    };
    if (data.EffectCount() <= 1) {
        if (s > 0) return true;
        std::string message;
        for (size_t i = 0; i < left.size(); ++i)
            if (capped(i)) message += std::string(CapLabels[i]) + "、";
        return refuse("これ以上差し入れを渡せません。", message + "が上限に達しています。");
    }
    // The fifth room is left out on purpose of this test's result: rooms of 0, 0, 0, 0 and 7 still
    // refuse the gift.
    const bool isAllCapped = capped(0) && capped(1) && capped(2) && capped(3);
    if (s < 1 || isAllCapped) return refuse("これ以上差し入れを渡せません。", "パラメータが上限に達しています。");
    std::string message;
    for (size_t i = 0; i < left.size(); ++i)
        if (capped(i)) message += std::string(CapLabels[i]) + "\n";
    if (message.empty()) return true;
    // A warning alone: with s at 2 and just the room for パス at 0, the message names パス and the
    // hand-over goes on.
    AlertViewController::Show("上昇しないパラメータがあります。", message + "が上限に達しています。");
    return true;
}

void PlacticeLittlePresentResultParamView::SetLittlePresentResult(const Domain::PracticeLittlePresent& data,
                                                                  const Node& targetTransform) {
    // isShown is not given, so its four defaults of true let each positive gain appear.
    Show(
        {data.AddOrvane(), data.AddShoot(), data.AddDribble(), data.AddPass(), data.AddDefese(), data.IsFavoriteFood()},
        targetTransform);
}

void PlacticeLittlePresentResultParamView::SetLittlePresent2Result(int index,
                                                                   const Domain::PracticeLittlePresent2& data,
                                                                   const Node& targetTransform) {
    Gains gains{data.AddOrvane(index), data.AddShoot(index),  data.AddDribble(index),
                data.AddPass(index),   data.AddDefese(index), data.IsFavoriteFood(index)};
    // Compares the store's values as they stand at this call. A skill at its maximum hides its
    // gain, even a positive one; the オルヴァネ値 gain is not subject to this. If the member is not
    // found, the defaults stay true.
    if (const auto chara = Domain::Store().CharaList()->GetChara(data.GetCharaId(index)))
        gains.isShown = {chara->Shoot() < chara->AppendShootMax(), chara->Dribble() < chara->AppendDribbleMax(),
                         chara->Pass() < chara->AppendPassMax(), chara->Defense() < chara->AppendDefenseMax()};
    Show(gains, targetTransform);
}

void PlacticeLittlePresentResultParamView::Show(const Gains& gains, const Node& targetTransform) {
    GetNode().SetWorldPosition({Vec2(targetTransform.WorldPosition()), 0});
    if (gains.isFavorite) PlaySE(FavoriteSe);
    // Staggers the texts by 5. Gains of 3 orvane, 0 shoot, 2 dribble and 1 pass get delays of 5,
    // 10 and 15; without the orvane gain, dribble would start at 5 and pass at 10.
    int delay = 5;
    if (gains.orvane >= 1) {
        StartRoutine(Rise(_resultParamOrvaneText, fmt::format("<size=22>オルヴァネ値\n</size>+{}", gains.orvane), 5));
        delay = 10;
    }
    const std::array<std::pair<Ref<Text>, const char*>, 4> labels{
        std::pair{_resultParamShootText, "シュート"}, std::pair{_resultParamDribbleText, "ドリブル"},
        std::pair{_resultParamPassText, "パス"}, std::pair{_resultParamDefenseText, "ディフェンス"}};
    // Same order as labels and isShown, which share the index below.
    const std::array<int, 4> values{gains.shoot, gains.dribble, gains.pass, gains.defense};
    for (size_t i = 0; i < labels.size(); ++i) {
        // A skipped gain does not raise the delay, so it leaves no gap in the sequence.
        if (values.at(i) < 1 || !gains.isShown.at(i)) continue;
        StartRoutine(
            Rise(labels.at(i).first, fmt::format("<size=22>{}\n</size>+{}", labels.at(i).second, values.at(i)), delay));
        delay += 5;
    }
}

// As the practice's gains rise.
Routine PlacticeLittlePresentResultParamView::Rise(Ref<Text> label, std::string text, int delay) {
    // There is no co_await here, so the text and alpha are set during the call itself; the routine
    // handed back is the one from RiseAsAGain, which receives the delay.
    label->SetText(std::move(text));
    label->SetAlpha(1);
    return RiseAsAGain(std::move(label), delay);
}

}  // namespace Orvane::View::Practice::LittlePresent
