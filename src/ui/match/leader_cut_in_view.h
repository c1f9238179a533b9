// The team's leader, saying a line before or after a match. It lets taps through.
//
//     _leader->SetStartCutIn(leaderId);
//     co_await _leader->SetCutInCharaView();
//     co_await _leader->LoadVoice();
//     co_await _leader->UpdateCutIn({this, &ConfirmScene::OnLineEnd});
#pragma once

#include <string_view>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Master {
class MasterSoccerCutInText;
}

namespace Orvane::View {
namespace Adv {
class AdvCharaBustUpController;
}

class LeaderCutInView : public ViewComponent {
public:
    enum class Layout {
        // Fills the screen: the leader sweeps in on a band, with the balloon beside him. In cut-in mode.
        Band,
        // 400 by 576: the leader stands, with the balloon across his chest. Not in cut-in mode.
        Standing,
    };

    void Build(Node& root, Layout layout = Layout::Band);

    void SetCutInActive(bool active) { SetActive(active); }
    void SetFukidasiActive(bool active) { _fkds->SetActive(active); }
    void SetIsCutIn(bool cutin) { _isCutIn = cutin; }
    void SetCharaId(int charaId) { _charaId = charaId; }

    // Each picks a line of the leader's costume. A draw has no voice, and leaves an earlier one in place.
    void SetStartCutIn(int charaId);
    void SetWinCutIn(int charaId);
    void SetLoseCutIn(int charaId);
    void SetDrawCutIn(int charaId);

    // Shows the leader, by default with the line's face.
    Routine SetCutInCharaView() { return SetCutInCharaView(_faceId); }
    Routine SetCutInCharaView(int faceId);
    Routine LoadVoice();
    // In cut-in mode only: shows the balloon, and calls back when the voice has ended or cannot be played.
    Routine UpdateCutIn(Callback<> callback);
    void PlayVoice();

private:
    void SetCutIn(int charaId, const Master::MasterSoccerCutInText& masterSoccerCutIn, std::string_view startVoiceId);

    Ref<Adv::AdvCharaBustUpController> _charaBustUpController;
    Ref<Node> _fkds;
    Ref<Text> _fkdsText;
    int _waitFrame = 5;
    bool _isCutIn = true, _isPlayVoice = false;
    int _charaId = 0, _voiceId = 0, _faceId = 0;
};

}  // namespace Orvane::View
