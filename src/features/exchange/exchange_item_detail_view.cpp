/*
 * Shows one exchange offer in full and lets the player choose how many times to take it. Open
 * stores the offer, shows the panel for its object type, requests the picture and works out the
 * highest count. The plus and minus buttons and the slider then change _exchangeNum, from which
 * UpdateExchangePointDiff redraws the cost and the balance left. OnClickButtonExchange hands the
 * offer and the count to the scene. These handlers work on the stored offer, so Open has to come
 * before them.
 */
#include "features/exchange/exchange_item_detail_view.h"

#include "base/strings.h"
#include "config/define_audio.h"
#include "config/text_replacer.h"
#include "core/audio/sounds.h"
#include "core/objects/object_sprite.h"
#include "domain/chara/chara.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/reward/reward_object.h"
#include "domain/shop/exchange.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "features/exchange/exchange_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/skill_tables.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/objects/common_object_view.h"
#include "util/string_utility.h"

namespace Orvane::View::Exchange {
namespace {

using Domain::GlobalData;
using Halvery::StringUtility::LineBreakString;

// The same count as the item screen's, though the detail breaks the text as one, its line feeds among the characters.
constexpr int WrapLength = DetailPanel::WrapLength;

// Prefers the name from the player's own character list and falls back to the master table. The id
// has to exist in that table, since the result is used directly.
std::string OwnerName(int charaId) {
    if (const auto chara = GlobalData::Instance()->CharaList()->GetChara(charaId)) return chara->Name();
    return Domain::Tables().MasterChara()->Find(charaId)->Name;
}

}  // namespace

void ExchangeItemDetailView::Initialize(Ref<Scene::ExchangeScene> parent) {
    _exchangeScene = std::move(parent);
    Core::ObjectSprite::CreateInstance()->Initialize(Ref<Component>(this));
    // The view stays hidden until Open shows it.
    SetActive(false);
}

void ExchangeItemDetailView::Open(Shared<Domain::MasterExchange> masterExchange) {
    PlaySE(DefineSE::CONFIRM);
    // The Set methods below activate just their own panel, so the one of the previous offer has to
    // be hidden first.
    _panels.Hide();
    _masterExchange = std::move(masterExchange);
    const Domain::MasterExchange& offer = *_masterExchange;
    // The type and id are stored before the Set methods run, because those read them from the
    // members.
    _objectType = offer.ObjectType();
    _objectId = offer.ObjectId();
    if (_objectType == ObjectType::Skill) {
        SetSkill();
    } else if (_objectType == ObjectType::Costume) {
        SetCostume();
    } else {
        SetItem();
    }
    _topText->SetText(fmt::format("{0}", offer.ExchangePoint()));

    // Copies for the callback, which compares them with the members; those change when another
    // offer is opened.
    const ObjectType type = _objectType;
    const int id = _objectId;
    // The null sprite goes in before the request, so that it cannot overwrite a sprite that is
    // delivered at once.
    UpdateImage(type, nullptr);
    Core::ObjectSprite::Request(type, id, Core::ObjectSprite::Format::Normal,
                                {this, [this, type, id](Shared<Sprite> sprite) {
                                     // The window may show another offer by the time it comes.
                                     if (_objectType == type && _objectId == id) UpdateImage(type, std::move(sprite));
                                 }});
    GetNode().SetAsLastSibling();
    SetActive(true);

    const bool canExchange = offer.CanExchange();
    _exchangeButton->SetInteractable(canExchange);
    const int balance = GlobalData::Instance()->ExchangePoint()->Point();
    const int byPoints = balance / offer.ExchangePoint();
    // A maximum of 0 means that the offer sets no limit of its own, so the points alone decide.
    // With a balance of 1000, a price of 300 and 2 exchanges left, byPoints is 3 and byCount is 2.
    const int byCount = offer.ExchangeMaxNum() != 0 ? offer.GetRemainExchangeNum() : byPoints;
    _exchangeNum = 1;
    _exchangeNumMin = 1;
    // The smaller bound wins, so 3 and 2 give 2. The floor of 1 keeps the slider's range from 1
    // upwards valid when not even one exchange is possible; the button's state covers that case.
    _exchangeNumMax = std::max(1, std::min(byPoints, byCount));
    _valueSlider->SetWholeNumbers(true);
    _valueSlider->SetRange(1, static_cast<float>(_exchangeNumMax));
    _valueSlider->SetValue(1);
    _remainExchangeNumText->SetText(offer.GetRemainExchangeNumText());
    _resetTimeText->SetText(offer.GetExchangeResetTypeText());

    const bool hasCondition = offer.ExchangeConditionType() != Domain::ExchangeConditionType::None;
    _exchangeConditionObject->SetActive(hasCondition);
    if (hasCondition) {
        const char* mark = offer.CheckExchangeCondition() ? "<color=lime>○</color>" : "<color=red>×</color>";
        _exchangeConditionText->SetText(offer.GetExchangeConditionText() + fmt::format("　<size=20>{0}</size>", mark));
    }
    // Called directly so that the texts match the count of 1 even if the slider raises no event
    // for it.
    UpdateExchangePointDiff();
    // The button is hidden when either check fails, while its interactable state above depends on
    // CanExchange alone.
    _exchangeButton->SetActive(canExchange && offer.CheckExchangeCondition());
}

void ExchangeItemDetailView::SetItem() {
    _panels.item.window->SetActive(true);
    // The image gets the number of objects in one exchange, where the costume and skill panels
    // pass 0.
    _panels.itemImage->UpdateView(_objectType, _objectId, _masterExchange->ObjectNum(), false);
    _panels.item.name->SetText(Domain::RewardObject::getObjectName(_objectType, _objectId));
    _panels.item.description->SetText(
        LineBreakString(Domain::RewardObject::getObjectText(_objectType, _objectId), WrapLength));
}

void ExchangeItemDetailView::SetCostume() {
    const auto costume = Domain::Tables().MasterCostume()->Find(_objectId);
    _panels.costume.window->SetActive(true);
    _panels.costumeImage->UpdateView(_objectType, _objectId, 0, false);
    _panels.costume.name->SetText(costume->name);
    std::string text = costume->description + "\n\n";
    // If the costume's entry is found, its name and a text made from its description and rate
    // follow after a blank line. Otherwise the panel shows the costume's description alone.
    if (const auto waza = Domain::Tables().MasterWaza()->TryFind(costume->wazaId)) {
        text += waza->Name + "\n" + TextReplacer::WazaDescriotion(waza->Description, waza->Rate) + "\n";
    }
    _panels.costume.description->SetText(text);
    _costumeOrvaneText->SetText(fmt::format("監督とのオルヴァネ値\n({0})", costume->name));
    _costumeOrvaneValueText->SetText(Halvery::StringUtility::getValueCommaStr(0));
}

// The player rarely owns the skill on offer, so the panel tells of the skill as the table has it.
void ExchangeItemDetailView::SetSkill() {
    const Domain::Skill skill(_objectId);
    const auto& master = *skill.MasterSkill();
    _panels.skill.window->SetActive(true);
    _panels.skillImage->UpdateView(_objectType, _objectId, 0, false);
    _panels.skill.name->SetText(skill.SkillName());
    // The line that names the owner comes last and is wrapped at WrapLength; the skill's own
    // description is passed on without wrapping.
    _panels.skill.description->SetText(
        skill.SkillDescription() + "\n" +
        LineBreakString(fmt::format("{0}専用の{1}です。", OwnerName(master.CharaId), master.SkillTypeName()),
                        WrapLength));
}

void ExchangeItemDetailView::UpdateImage(ObjectType objectType, Shared<Sprite> sprite) {
    _panels.Image(objectType)->UpdateImage(std::move(sprite));
}

// Redraws the three texts that depend on the count. With a price of 300, a count of 2 and 1000
// points the cost is 600, so they show 400, -600 and 2.
void ExchangeItemDetailView::UpdateExchangePointDiff() {
    const int cost = _masterExchange->ExchangePoint() * _exchangeNum;
    _exchangePointText->SetText(fmt::format("{0}", GlobalData::Instance()->ExchangePoint()->Point() - cost));
    _exchangePointDiffText->SetText(fmt::format("-{0}", cost));
    _exchangeNumText->SetText(fmt::format("{0}", _exchangeNum));
}

// Does not limit the number itself; the plus and minus handlers clamp it to the maximum and
// minimum before they call this.
void ExchangeItemDetailView::SetExchangeNum(int num) {
    _exchangeNum = num;
    _valueSlider->SetValue(static_cast<float>(num));
    UpdateExchangePointDiff();
}

void ExchangeItemDetailView::OnClickIncrementButton() { SetExchangeNum(std::min(_exchangeNumMax, _exchangeNum + 1)); }

void ExchangeItemDetailView::OnClickDecrementButton() { SetExchangeNum(std::max(_exchangeNumMin, _exchangeNum - 1)); }

void ExchangeItemDetailView::OnValueChanged() {
    // Rounding instead of truncating makes a float just below a whole number, such as 2.9999,
    // count as 3 and not as 2.
    _exchangeNum = static_cast<int>(std::lround(_valueSlider->Value()));
    UpdateExchangePointDiff();
}

void ExchangeItemDetailView::OnClickButtonClose() {
    PlaySE(DefineSE::CANCEL);
    Hide();
}

void ExchangeItemDetailView::OnClickButtonExchange() {
    PlaySE(DefineSE::CONFIRM);
    // Both checks are made again at the click, since the button shows the state as it was when
    // Open ran.
    if (!_masterExchange->CanExchange() || !_masterExchange->CheckExchangeCondition()) return;
    StartRoutine(_exchangeScene->RequestExchangeExecuteAPI(_masterExchange, _exchangeNum));
}

// The stored offer and count stay as they are until the next Open replaces them.
void ExchangeItemDetailView::Hide() { SetActive(false); }

// Creates the window on first use and keeps it for later calls. It goes under the parent node,
// beside this view, or under this view's own node when there is no parent.
Ref<PopUpWindow> ExchangeItemDetailView::PopUpWindow() {
    if (!_popUpWindow) _popUpWindow = View::PopUpWindow::Create(GetNode().Parent() ? *GetNode().Parent() : GetNode());
    return _popUpWindow;
}

}  // namespace Orvane::View::Exchange
