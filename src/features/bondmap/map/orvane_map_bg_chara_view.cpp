/*
 * Loads a character's picture and shows it at partial opacity. Show stores the ids and restarts
 * LoadAsset, which reads them when it begins.
 */
#include "features/bondmap/map/orvane_map_bg_chara_view.h"

#include "domain/chara/costume_id.h"
#include "domain/common/sources.h"
#include "domain/team/outfits.h"

namespace Orvane::View::BondMap {
namespace {

constexpr int NormalFace = 0;
constexpr float Alpha = 0.75f;

}  // namespace

void OrvaneMapBgCharaView::Build(Node& root) {
    _advCharaBustUpController = root.Create<Adv::AdvCharaBustUpController>("BustUp");
}

void OrvaneMapBgCharaView::Show(int charaId, int month, int no) {
    SetActive(true);
    SetCharaData(charaId, month, no);
    // Ends an earlier load, which could otherwise finish late and bring its own outfit into view.
    StopAllRoutines();
    StartRoutine(LoadAsset());
}

void OrvaneMapBgCharaView::SetCharaData(int charaId, int month, int no) {
    _charaId = charaId;
    _month = month;
    _no = no;
}

Routine OrvaneMapBgCharaView::LoadAsset() {
    // Invisible until the new picture is in place, so neither the old one nor a half-finished
    // change is seen. A load that is stopped midway leaves it at 0 until a later one finishes.
    _advCharaBustUpController->SetCharaAlpha(0);
    const Domain::CostumeId outfit = Domain::InFirstTeamKit({_charaId, _month, _no});
    co_await _advCharaBustUpController->EntryCharaImage(outfit.CharaId(), outfit.Month(), outfit.No(), NormalFace);
    _advCharaBustUpController->DisplayChara(outfit.CharaId(), outfit.Month(), outfit.No(), NormalFace);
    _advCharaBustUpController->SetCharaAlpha(Alpha);
}

}  // namespace Orvane::View::BondMap
