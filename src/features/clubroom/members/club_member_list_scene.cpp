/*
 * Sorts the player's members by school year and gives each year that has any a page of cards and a
 * tab. A tab's change goes to its page, which shows or hides itself and, when shown, has the scene
 * rewrite the footer. A tap on a card stores the member's id as a scene argument and loads the
 * member screen. That screen hands the id back under another argument, from which Start picks the
 * tab to open.
 */
#include "features/clubroom/members/club_member_list_scene.h"

#include "assets/loaders/game_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "kit/kit.h"
#include "master/tables/chara_tables.h"
#include "ui/specials/special_views.h"

namespace Orvane::View::Clubroom {

// ApplyCharaId has to come first, since all that is shown here is looked up by _charaId.
void ClubMemberListItemChara::Refresh() {
    const auto chara = Domain::Store().CharaList()->GetChara(_charaId);
    _charaNameText->SetText(Domain::Tables().MasterCharaProfile()->GetCharaName(_charaId));
    LoadCharaImage(_charaId);
    ShowStatuses(_statusTexts, StatusesOf(chara));

    const auto costume = chara->Costume();
    _costumeText->SetText(costume->Name());
    _costumeLvText->SetText(costume->GetLvText());
    // Hides the level text and the gauge together, as both are children of this node.
    _costumeGroupLvObject->SetActive(costume->WazaId() > 0);
    _costumeLvSlider->SetValue(costume->GetLvExpRate());

    for (int slot = 0; const SkillLine& line : _skillLines) {
        const auto skill = SkillIn(*chara, slot++);
        line.name->SetText(skill->SkillName());
        line.special->SetDisplaySkillSpecial(skill->SkillId());
    }
}

void ClubMemberListItemChara::LoadCharaImage(int charaId) {
    // The flag is set when the sprite arrives, so later refreshes keep the picture, while one made
    // during loading asks again.
    if (_loadedCharaImage) return;
    Core::GameAssetManager::Instance()->LoadCharaBustupImage(charaId, {this, &ClubMemberListItemChara::SetCharaImage});
}

void ClubMemberListItemChara::SetCharaImage(Shared<Sprite> sprite) {
    _charaImage->SetSprite(std::move(sprite));
    // Comes after SetSprite because the size is taken from the sprite now set. The scale given in
    // BuildPortrait still applies.
    _charaImage->SetNativeSize();
    _loadedCharaImage = true;
}

void ClubMemberListItemChara::OnClickButton() {
    PlaySE(DefineSE::CONFIRM);
    // Until the portrait has arrived, a tap makes the sound but opens nothing.
    if (!_loadedCharaImage) return;
    const auto scenes = Core::OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::ClubMember_CharaId, _charaId);
    scenes->LoadScene(SceneName::Clubmember);
}

void ClubMemberListPage::CreateCharaCell(int charaId) {
    const auto cell = _scrollView->Content().Create<ClubMemberListItemChara>(fmt::format("Chara_{}", charaId));
    cell->ApplyCharaId(charaId);
    cell->Refresh();
}

void ClubMemberListPage::AdjustInitPosition() {
    // The exchange yields the old flag, false on the first call alone, so a page keeps its scroll
    // position when the player comes back to its tab.
    if (!std::exchange(_isAdjustInitPosition, true)) _scrollView->ScrollToTop();
}

void ClubMemberListPage::OnValueChange(bool value) {
    // Going from year 1 to year 3, page 1 gets false and hides silently, while page 3 gets true,
    // plays the sound, changes the footer and scrolls to its top if it never has.
    if (value == GetNode().IsActiveSelf()) return;
    SetActive(value);
    if (!value) return;
    PlaySE(DefineSE::CONFIRM);
    _onValueChangeCallback();
    AdjustInitPosition();
}

}  // namespace Orvane::View::Clubroom

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;

std::string Numeral(int year) {
    constexpr std::array Numerals{"一", "二", "三"};
    return 1 <= year && year <= std::ssize(Numerals) ? Numerals.at(year - 1) : std::to_string(year);
}

}  // namespace

Routine ClubMemberListScene::Start() {
    co_await Open();
    // Runs beside the building of the list and is awaited before Reveal, so the screen is not
    // uncovered without its background.
    const RoutineHandle background = StartRoutine(LoadClassroom());

    const int lastCharaId = OrvaneSceneManager::Instance()->GetSceneArg(SceneArg::ClubMemberList_CharaId, 0);
    std::map<int, std::vector<int>> membersByYear;
    for (const auto& chara : Domain::Store().CharaList()->GetCharas()) {
        const int year = Domain::Tables().MasterCharaProfile()->GetCharaYear(chara->CharaId());
        membersByYear[year].push_back(chara->CharaId());
        if (chara->CharaId() == lastCharaId) _initTabYear = year;
    }
    // With no member to return to, year 1 is tried. If members exist only in years 2 and 3, the
    // lowest, 2, is opened; with no members at all, no tab is made and the footer names year 1.
    if (!membersByYear.empty() && !membersByYear.contains(_initTabYear)) _initTabYear = membersByYear.begin()->first;

    ShowFooterOf(_initTabYear);
    for (const auto& [year, charaIds] : membersByYear) {
        CreateScrollArea(year);
        for (const int charaId : charaIds) _pages.at(year)->CreateCharaCell(charaId);
        if (year == _initTabYear) _pages.at(year)->AdjustInitPosition();
    }

    co_await background;
    co_await Reveal();
}

// Needs the final _initTabYear, because the page and its tab both take their first state from it.
void ClubMemberListScene::CreateScrollArea(int year) {
    using View::Clubroom::ClubMemberListPage;
    const auto page = _tabContents->Create<ClubMemberListPage>(fmt::format("Page_{}", year));
    page->SetActive(year == _initTabYear);
    page->SetOnValueChangeCallback({this, [this, year] { ShowFooterOf(year); }});
    _pages[year] = page;

    const auto tab = BuildTab(year, Numeral(year) + "\n年\n生");
    // Set before the listener is added, so that opening the screen does not play the tab's sound.
    tab->SetOn(year == _initTabYear);
    tab->OnValueChanged().Add({&*page, &ClubMemberListPage::OnValueChange});
}

void ClubMemberListScene::ShowFooterOf(int year) {
    _frame->Footer()->SetInfoText(fmt::format("ゲーム内で出会った{}年生部員の一覧です。", Numeral(year)));
}

void ClubMemberListScene::OnClickButtonBack() {
    PlaySE(DefineSE::CANCEL);
    // Start only reads this argument. Dropping it here keeps the next visit from opening at the
    // member seen last.
    OrvaneSceneManager::Instance()->GetSceneArgAndDelete(SceneArg::ClubMemberList_CharaId, 0);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

}  // namespace Orvane::Scene
