/*
 * Queues costumes whose special move has become usable and shows them in one window, one after
 * another. Entry counts a member and starts loading the picture, and the queue grows as pictures
 * arrive. ShowPopUp fills the window from the entry at `_updateCnt`, and closing it advances that
 * index and starts a routine that shows the next. The caller has to wait for IsLoadEnd before the
 * first ShowPopUp.
 */
#include "ui/results/costume_waza_use_lv_pop_up.h"

#include "assets/loaders/game_asset_manager.h"
#include "config/text_replacer.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "master/tables/skill_tables.h"

namespace Orvane::View {

void CostumeWazaUseLvPopUp::Initialize() {
    // The qualifier is needed: this method hides the base's, and a plain call would call itself
    // without end.
    PopUpWindow::Initialize();
    SetButtonOne(true);
}

void CostumeWazaUseLvPopUp::SetCharaImage(Shared<Sprite> sprite) { _charaImage->SetSprite(std::move(sprite)); }

void CostumeWazaUseLvPopUp::SetTitleText(const std::string& costumeName) {
    _titleMessageText->SetText(fmt::format("「{0}」の技が開放！", costumeName));
}

void CostumeWazaUseLvPopUp::SetWindowText(std::string skillName, std::string skillInfo) {
    _skillNameText->SetText(std::move(skillName));
    PopUpWindow::SetWindowText(std::move(skillInfo));
}

void CostumeWazaUseLvPopUpControl::Entry(int charaId) {
    const auto chara = Domain::Store().CharaList()->GetChara(charaId);
    if (!chara || !chara->Costume()) return;
    if (!_popUp->IsLoaded()) _popUp->Initialize();
    LoadData(*chara->Costume());
    ++_entryCnt;
}

void CostumeWazaUseLvPopUpControl::LoadData(const Domain::Costume& costume) {
    const auto waza = Domain::Tables().MasterWaza()->Find(costume.WazaId());
    const CharaData data{
        .costumeName = costume.Name(),
        .skillName = costume.WazaName(),
        .skillInfo = TextReplacer::WazaDescriotionRemovalTag(waza->Description, costume.WazaPercent())};
    // Copies `data`, since the picture may arrive after LoadData has returned.
    const auto onLoaded = [this, data](Shared<Sprite> sprite) {
        _charaDataList.emplace_back(data).charaImage = std::move(sprite);
    };
    Core::GameAssetManager::CreateInstance()->LoadCharaCostumeImage(costume.CharaId(), costume.Month(), costume.No(),
                                                                    {this, onLoaded});
}

void CostumeWazaUseLvPopUpControl::ShowPopUp() {
    if (_updateCnt >= std::ssize(_charaDataList)) return;
    const CharaData& data = _charaDataList.at(_updateCnt);
    _popUp->SetCharaImage(data.charaImage);
    _popUp->SetTitleText(data.costumeName);
    _popUp->SetWindowText(data.skillName, data.skillInfo);
    _popUp->SetCloseOnClickCallback({this, &CostumeWazaUseLvPopUpControl::HidePopUp});
    _popUp->UpdatePopUp(true);
}

void CostumeWazaUseLvPopUpControl::HidePopUp() {
    // The end is judged by the pictures loaded so far, so one still loading would cut the run
    // short. With two entries the first close gives 1 and goes on, the second gives 2 and ends it.
    const bool isLast = ++_updateCnt >= std::ssize(_charaDataList);
    _popUp->UpdatePopUp(false, isLast);
    if (!isLast) StartRoutine(WaitShowPopUp());
}

Routine CostumeWazaUseLvPopUpControl::WaitShowPopUp() {
    // The window is reused, so it has to finish closing before the next entry's texts and picture
    // replace the old ones.
    co_await While([this] { return _popUp->IsClosing(); });
    co_await NextFrame();
    ShowPopUp();
}

}  // namespace Orvane::View
