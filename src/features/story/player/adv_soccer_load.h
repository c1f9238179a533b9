// The fixed manga that some scenarios end in. It loads while the story plays, and afterwards leaves the scene itself.
#pragma once

#include "engine/widgets/widgets.h"
#include "master/tables/match_tables.h"

namespace Orvane::View::Manga {
class MangaPlayback;
}

namespace Orvane::View::Adv {

class AdvSoccerLoad : public Component {
public:
    void Build(Node& root);

    Routine LoadStart(Shared<const Master::MasterSoccerMangaDataRecord> record);
    bool IsMangaLoadStart() const { return static_cast<bool>(_record); }
    bool IsMangaLoadEnd() const;
    void MangaStart() { StartRoutine(CutAndPlay()); }

private:
    Routine CutAndPlay();
    void SoccerMangaAnimEnd() { ShowButtons(true); }
    void OnButtonRestart();
    void onButtonExit();
    void ShowButtons(bool isShown);

    Ref<Manga::MangaPlayback> _playback;
    Shared<const Master::MasterSoccerMangaDataRecord> _record;
    int _bgm = 0;
};

}  // namespace Orvane::View::Adv
