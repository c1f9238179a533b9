/*
 * Writes one member's data into the widgets that the Build methods made. The cards take a
 * character id and look the member up in the store at each update, while the status window works
 * on the member handed to SetChara, which must come before its UpdateView. Name and profile come
 * from the master tables instead, and the profile shows its later rows only for entries it is
 * given.
 */
#include "features/clubroom/members/member_info_views.h"

#include "assets/pictures.h"
#include "base/strings.h"
#include "core/audio/sounds.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara_profile.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "master/tables/chara_tables.h"
#include "ui/specials/special_views.h"
#include "util/string_utility.h"

namespace Orvane::View::Clubroom {
namespace {

using Domain::CharaProfile;
using Profile = Master::MasterCharaProfile;

// The callers here use the result unchecked, so the id must belong to a member of the club.
Shared<Domain::Chara> Member(int charaId) { return Domain::Store().CharaList()->GetChara(charaId); }

// Each paragraph is wrapped separately, so the count of 25 starts afresh after every break already
// in the text.
std::string WrappedDescription(const std::string& description) {
    constexpr int LineLength = 25;
    std::vector<std::string> pieces = Split(description, '\n');
    for (std::string& piece : pieces) piece = Halvery::StringUtility::LineBreakString(piece, LineLength);
    return fmt::to_string(fmt::join(pieces, "\n"));
}

// Covers the kinds from Name to Foot, the same rows that SetShowDetails leaves visible. These are
// filled without regard to the player's progress.
std::map<int, std::string> BasicEntries(const Profile& profile, int id) {
    return {{Profile::Name, profile.GetCharaName(id)},
            {Profile::NameKana, profile.GetCharaNameKana(id)},
            {Profile::VoiceActorName, profile.GetVoiceActorName(id)},
            {Profile::School, CharaProfile::GetShoolText(profile.GetCharaSchool(id))},
            {Profile::Year, fmt::format("{0}年", profile.GetCharaYear(id))},
            {Profile::Birthday, profile.GetCharaBirthday(id)},
            {Profile::Height, fmt::format("{0}cm", profile.GetCharaHeight(id))},
            {Profile::Contellation, CharaProfile::GetConstellationText(profile.GetCharaContellation(id))},
            {Profile::BloodType, CharaProfile::GetBloodTypeText(profile.GetCharaBloodType(id))},
            {Profile::Hand, CharaProfile::GetHandText(profile.GetCharaHand(id))},
            {Profile::Foot, CharaProfile::GetFootText(profile.GetCharaFoot(id))}};
}

}  // namespace

void ClubMemberNameView::UpdateView(int charaId) {
    _nameText->SetText(Domain::Tables().MasterChara()->Find(charaId)->Name);
    Core::Pictures::ShowCharaIcon(_iconImage, charaId);
}

void ClubMemberStatusView::UpdateView(int charaId) { ShowStatuses(_statusTexts, StatusesOf(Member(charaId))); }

// Opening only activates the window. Its content is whatever its last UpdateView wrote, so it has
// to be refreshed whenever the member or his equipment changes.
void ClubMemberStatusView::OnClickStatusDetailButton() {
    PlaySE(DefineSE::CONFIRM);
    ShowStatusWindow();
}

void ClubMemberStatusWindowView::Row::Show(const Statuses& values, const Statuses& raises) const {
    ShowStatuses(texts, values);
    // Without a second argument the raises are all 0, which hides every arrow.
    for (size_t i = 0; i < arrows.size(); ++i) arrows[i]->SetActive(raises[i] > 0);
}

void ClubMemberStatusWindowView::UpdateView() {
    SetCharaStatusArea();
    SetCostumeArea();
    SetCharaOrvaneArea();
}

void ClubMemberStatusWindowView::SetCharaStatusArea() {
    const Statuses caps{_chara->ShootMax(), _chara->DribbleMax(), _chara->PassMax(), _chara->DefenseMax()};
    const Statuses maps = StatusesOf(_chara->OrvaneMapCharaStatus()), gifts = StatusesOf(_chara->ItemCharaStatus());
    Statuses own{_chara->BaseShoot(), _chara->BaseDribble(), _chara->BasePass(), _chara->BaseDefense()};
    // The cap applies to the sum, status by status: a base of 80 with 15 from the map and 10 from
    // items gives 105, shown as 100 under a cap of 100.
    for (size_t i = 0; i < own.size(); ++i) own[i] = std::min(own[i] + maps[i] + gifts[i], caps[i]);
    // The total is read from the member, not added up from the rows below it.
    _totalRow.Show(StatusesOf(_chara));
    _baseRow.Show(own);
}

void ClubMemberStatusWindowView::SetCostumeArea() {
    const auto costume = _chara->Costume();
    _costumeNameText->SetText(costume->Name());
    _costumeLvText->SetText(costume->GetLvText());
    _costumeWazaObject->SetActive(costume->WazaId() > 0);
    _costumeLvSlider->SetValue(costume->GetLvExpRate());

    const Statuses rated = StatusesOf(costume);
    const Statuses raw{costume->ShootBase(), costume->DribbleBase(), costume->PassBase(), costume->DefenseBase()};
    Statuses bond{};
    // The bond's share is what the rated value has beyond the raw one: 130 rated and 120 raw give
    // 10 and an arrow, while equal values give 0 and none.
    std::ranges::transform(rated, raw, bond.begin(), std::minus());
    _costumeRow.Show(raw, rated);
    _orvaneRow.Show(bond, bond);
}

void ClubMemberStatusWindowView::SetCharaOrvaneArea() {
    Statuses bonus{};
    // The member has a single bonus of this kind, and it counts equally for each status.
    bonus.fill(_chara->TotalOrvaneCharaStatus());
    _charaOrvaneRow.Show(bonus, bonus);
}

void ClubMemberStatusWindowView::OnClickCloseButton() {
    PlaySE(DefineSE::CONFIRM);
    SetActive(false);
}

void ClubMemberCostumeView::UpdateView(int charaId) {
    const auto costume = Member(charaId)->Costume();
    _nameText->SetText(costume->Name());
    _orvaneCostumeNameText->SetText(costume->Name());
    _orvaneText->SetText(Halvery::StringUtility::getValueCommaStr(costume->Orvane()));
    _lvText->SetText(costume->GetLvText());
    // A costume without a special move has a WazaId of 0 and shows neither the caption nor the
    // gauge.
    _wazaLevelText->SetActive(costume->WazaId() > 0);
    _costumeLvSlider->SetActive(costume->WazaId() > 0);
    _costumeLvSlider->SetValue(costume->GetLvExpRate());
}

void ClubMemberSkillView::ShowSlot(int charaId, int slot) {
    // SkillIn gives a placeholder with id 0 for an empty slot, never null, so the lines below need
    // no check.
    const auto skill = SkillIn(*Member(charaId), slot);
    _nameText->SetText(skill->SkillName());
    _descriptionText->SetText(skill->SkillDescription());
    _emptyObject->SetActive(skill->SkillId() == 0);
    _skillSpecialView->SetDisplaySkillSpecial(skill->SkillId());
}

void ClubMemberProfileView::UpdateView(int charaId) {
    const Profile& profile = *Domain::Tables().MasterCharaProfile();
    _descriptionText->SetText(WrappedDescription(profile.GetDescription(charaId)));
    for (const auto& [kind, text] : BasicEntries(profile, charaId)) _texts.at(kind)->SetText(text);

    // This must come before the loop, which turns single rows back on; afterwards it would hide
    // them again.
    SetShowDetails();
    const Master::UserProgress progress = Master::MasterDataManager::Progress();
    // The loop relies on the kinds from Family to FavoriteSpot being numbered without gaps, each
    // with a row. A kind without an entry leaves its row hidden.
    for (int kind = Profile::Family; kind <= Profile::FavoriteSpot; ++kind) {
        const Profile::Entry entry = profile.GetEntry(charaId, static_cast<Profile::KindNumber>(kind), progress);
        if (!entry) continue;
        Text& text = *_texts.at(kind);
        Node& row = *text.GetNode().Parent();
        row.SetActive(true);
        text.SetText(*entry);
        // The colour's row keeps the height and alignment it was built with.
        if (kind != Profile::FavoriteColor) SetAreaHeight(row, text);
    }
}

void ClubMemberProfileView::SetShowDetails() {
    bool isShown = true;
    for (const Ref<Node>& row : _charaDetailObjects) {
        row->SetActive(isShown);
        // The flag drops after the row has been handled, so Foot itself stays visible. If no row
        // had this name, none would be hidden.
        if (row->Name() == "AreaFoot") isShown = false;
    }
}

void ClubMemberProfileView::SetAreaHeight(Node& area, Text& text) {
    constexpr int LineLength = 20;
    constexpr float Drop = 2.8f;
    text.SetAlignment(Anchor::TopLeft);
    // The shift starts from the current position, so a second call would move the text by another
    // 2.8.
    text.GetNode().SetAnchoredPosition(text.GetNode().AnchoredPosition() - Vec2(0, Drop));
    // Taking 1 off keeps a full line from counting as two: 20 characters give 19 / 20 = 0 further
    // lines, 21 give 1 and 41 give 2. An empty text gives 0. At font size 16, 41 characters
    // enlarge a row of 30 to 62.
    const int furtherLines = std::max(0, Utf8::Length(text.GetText()) - 1) / LineLength;
    area.SetSizeDelta(area.SizeDelta() + Vec2(0, text.FontSize() * static_cast<float>(furtherLines)));
}

}  // namespace Orvane::View::Clubroom
