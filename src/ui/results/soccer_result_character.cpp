/*
 * Fills the cells of the member panel and moves the costume gauge from its state before the match
 * to the one after. The state before comes from the result data and the one after from the user's
 * own character list, so the list has to be up to date by Initialize. UpdateCharacter is then
 * called once a frame until it gives true, and needs the gauge's motion that Initialize makes.
 */
#include "ui/results/soccer_result_character.h"

#include "assets/pictures.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/match/result_character.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "master/tables/chara_tables.h"

namespace Orvane::View {
namespace {

using Domain::Costume;

// The total experience at which a level begins and ends. If EXP_MAX were 100, level 3 would give
// 200 and 300. At the top level both ends are the same.
std::pair<int, int> GetCostumeExpMinAndMax(int level) {
    const int max = level * Costume::EXP_MAX;
    return {level < Costume::LV_MAX ? max - Costume::EXP_MAX : max, max};
}

}  // namespace

RoutineHandle SoccerResultCharacter::Initialize(const Domain::ResultCharacter& resultData) {
    const auto costume = Domain::Store().CharaList()->GetChara(resultData.CharaId())->Costume();
    InitializeCostumeLevel(*costume, resultData);
    InitializeOrvane(*costume, resultData);
    return Core::Pictures::ShowCharaIcon(_charaIconImage, resultData.CharaId());
}

void SoccerResultCharacter::InitializeCostumeLevel(const Costume& costume, const Domain::ResultCharacter& before) {
    _costumeNameText->SetText(costume.Name());
    // A costume without a waza shows neither label nor gauge, but its motion still runs, so
    // UpdateCharacter ends in the same way.
    _costumeLvText->SetActive(costume.WazaId() > 0);
    _costumeSlider->SetActive(costume.WazaId() > 0);

    const auto [afterMin, afterMax] = GetCostumeExpMinAndMax(costume.Lv());
    const auto [beforeMin, beforeMax] = GetCostumeExpMinAndMax(before.CostumeBeforeLv());
    const Callback<> onLevelUp(this, [this] {
        // Off and on again, so that the badge pops anew at each level, even if it still shows from
        // the last.
        _lvUpImage->SetActive(false);
        _lvUpImage->SetActive(true);
    });
    _sliderLevelUp.emplace(costume.Lv(), costume.Exp(), afterMax, afterMin, before.CostumeBeforeLv(),
                           before.CostumeBeforeExp(), beforeMax, beforeMin, Costume::LV_MAX, onLevelUp);
    _costumeSlider->SetValue(_sliderLevelUp->GetNowSliderValue());
}

void SoccerResultCharacter::InitializeOrvane(const Costume& costume, const Domain::ResultCharacter& before) {
    const int gain = costume.Orvane() - before.CostumeBeforeOrvane();
    _orvaneCostumeNameText->SetText(fmt::format("({0})", costume.Name()));
    _afterOrvaneText->SetText(gain < 1 ? std::to_string(costume.Orvane())
                                       : fmt::format("{0}(+{1})", costume.Orvane(), gain));
}

bool SoccerResultCharacter::UpdateCharacter() {
    // The counter falls only once the gauge has arrived: 30 calls use it up, and the next gives
    // true.
    if (_moveSecondCounter == 0) return true;
    if (_sliderLevelUp->isEnd()) {
        --_moveSecondCounter;
    } else {
        _costumeSlider->SetValue(_sliderLevelUp->UpdateNowSliderValue());
    }
    return false;
}

RoutineHandle SoccerResultMob::Initialize(int charaId) {
    if (const auto mob = Domain::Tables().MasterChara()->TryFind(charaId)) _nameText->SetText(mob->Name);
    return Core::Pictures::ShowCharaIcon(_charaIconImage, charaId);
}

}  // namespace Orvane::View
