/*
 * Fills the corner's figure, name and score; the figure's loading is handed to the object view,
 * and IsLoadChara passes on its state.
 */
#include "features/minigame/chara_score_view.h"

#include "domain/common/sources.h"
#include "domain/event/master_event.h"
#include "engine/widgets/text.h"
#include "features/minigame/games/sd_chara_object_view.h"

namespace Orvane::View::SoccerGame {

void CharaScoreView::LoadCharaIcon(int charaId, bool isAction, bool isGK) {
    _charaObjectView->LoadSdCharaImage(charaId, isAction, isGK);
}

bool CharaScoreView::IsLoadChara() const { return _charaObjectView->IsLoad(); }

void CharaScoreView::SetCharaName(const std::string& name) { _textName->SetText(name); }

void CharaScoreView::SetScore(int score) {
    const auto ranking = Domain::Store().MasterEventList()->GetEventByEventType(Domain::EventType::EventRanking);
    // Without a ranking event the area is hidden too, and the null test has to come first. While
    // hidden, the old score text stays as it was.
    const bool isShown = ranking && !ranking->isNowTimeResult();
    _objectScoreArea->SetActive(isShown);
    if (isShown) _textScore->SetText(fmt::format("スコア {0}", score));
}

}  // namespace Orvane::View::SoccerGame
