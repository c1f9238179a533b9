/*
 * Drives three club room dialogs once their widgets are built. The review request awaits one
 * answer before it asks the next question, and opens the store page or the feedback form if the
 * player agrees. The new member's dialog is filled by id from the domain store's character list.
 * The story guide shows itself and, on a press, hides before it calls back.
 */
#include "features/clubroom/hub/hub_pop_ups.h"

#include "assets/pictures.h"
#include "base/strings.h"
#include "config/application/application_config.h"
#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "platform/opener/address_opener.h"

namespace Orvane::View::Clubroom {
namespace {

using Domain::Store;

// The captain shows the way.
constexpr int GuideCharaId = 13;

void OpenAddress(const std::string& address) { Runtime::Service<Platform::AddressOpener>().Open(address); }

}  // namespace

Routine StoreReviewPopupWindow::ShowCoroutine() {
    // Created on the first call and kept, so later questions and later calls reuse the same
    // window.
    if (!_popUpWindow) {
        _popUpWindow = PopUpWindow::Create(*_canvas);
        _popUpWindow->GetNode().SetName("StoreReviewPopupWindow");
    }
    if (co_await _popUpWindow->Ask("楽しんでもらえましたでしょうか？", "楽しんでる", "いまいち")) {
        if (co_await _popUpWindow->Ask("よろしければレビューをお願いします", "レビューする", "レビューしない"))
            OpenAddress(ApplicationConfig::GetStoreUrl());
    } else if (co_await _popUpWindow->Ask(
                   "改善点があれば参考にさせていただきますので\nお聞かせ願えませんでしょうか？")) {
        OpenAddress(fmt::format("{}contact/feedback?platformId={}", ApplicationConfig::GetApplicationServerHtmlURL(),
                                ApplicationConfig::GetPlatformType()));
    }
}

Routine MemberJoinPopUpWindowView::SetJoinMember(int charaId) {
    co_await Core::Pictures::ShowCharaBustup(_charaImage, charaId);
    const auto chara = Store().CharaList()->GetChara(charaId);
    _infoText->SetText(ReplaceInfoValueText(_infoText->GetText(), chara->Name()));
    _charaNameText->SetText(chara->Name());

    // The order must match _statusTexts, which is filled by index.
    const std::array statuses{chara->Shoot(), chara->Dribble(), chara->Pass(), chara->Defense()};
    for (size_t i = 0; i < statuses.size(); ++i) _statusTexts[i]->SetText(std::to_string(statuses[i]));
    _costumeText->SetText(chara->Costume()->Name());
    _costumeLvSlider->SetValue(chara->Costume()->GetLvExpRate());
    const std::array skills{chara->FieldSkill_1(), chara->FieldSkill_2(), chara->BenchSkill()};
    for (size_t i = 0; i < skills.size(); ++i) _skillTexts[i]->SetText(GetSkillName(skills[i]));
}

std::string MemberJoinPopUpWindowView::ReplaceInfoValueText(const std::string& text,
                                                            const std::string& charaNameValue) {
    // Shrinks longer runs of circles to two, so that the name goes in once: four circles would
    // otherwise hold the pair twice.
    std::string shortened = text;
    while (shortened.find("○○○") != std::string::npos) shortened = ReplaceAll(shortened, "○○○", "○○");
    // The message may spell a line break as a backslash and an n; those two characters become a
    // real one.
    return ReplaceAll(ReplaceAll(shortened, "○○", charaNameValue), "\\n", "\n");
}

std::string MemberJoinPopUpWindowView::GetSkillName(const Shared<Domain::Skill>& charaSkill) {
    if (!charaSkill) return "";
    // The entry in the skill list wins over the skill passed in, which serves when the list has
    // none with that id.
    const auto owned = Store().SkillList()->GetSkill(charaSkill->SkillId());
    return (owned ? owned : charaSkill)->SkillName();
}

void MainStoryInductionView::Show() {
    SetActive(true);
    Core::Pictures::ShowCharaIcon(_guideImage, GuideCharaId);
}

// Both the spot over the story button and the panel's own button end here, so the callback can't
// tell them apart.
void MainStoryInductionView::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    SetActive(false);
    _closeCallback();
}

}  // namespace Orvane::View::Clubroom
