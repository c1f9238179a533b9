/*
 * Passes its arguments straight to the panel's icon and texts, which Build must have made first,
 * since no setter tests its reference.
 */
#include "features/minigame/games/chara_status_views.h"

#include "assets/pictures.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Orvane::View::SoccerGame {

void CharaStatusPanel::LoadCharaIcon(int charaId) { Core::Pictures::ShowCharaIcon(_imageIcon, charaId); }

void CharaStatusPanel::SetCharaName(const std::string& name) { _textName->SetText(name); }

void CharaStatusPanel::SetStatus(std::string_view statusName, int status) {
    _textStatus->SetText(fmt::format("{}  {}", statusName, status));
}

}  // namespace Orvane::View::SoccerGame
