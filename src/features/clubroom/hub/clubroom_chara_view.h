// The member who stands in the club room, with his partner if he has one. Whoever is touched says a new line.
#pragma once

#include <array>

#include "domain/chara/costume_id.h"
#include "engine/widgets/widgets.h"

namespace Orvane::Domain {
class ClubroomChara;
}
namespace Orvane::View::Adv {
class AdvCharaBustUpController;
}

namespace Orvane::View::Clubroom {

class ClubroomCharaView : public Component {
public:
    void Build(Node& root);
    // Shows the first line, without its voice.
    void Initialize();
    Routine LoadAsset();
    // Speaks the line that is shown. Until then a touch starts no new one.
    void PlayCharaVoice() { Speak(false); }
    // No voice starts from here on, not even one that is loading.
    void OffVoiceCoroutine() { _playVoiceCoroutine = false; }

    void TouchChara() { Touch(Main); }
    void TouchChara2() { Touch(Partner); }

private:
    enum Role { Main, Partner };
    struct Speaker {
        Ref<Adv::AdvCharaBustUpController> bustUp;
        // None for a partner who is not there.
        Shared<Domain::ClubroomChara> lines;
    };

    void Enter(Role role, int charaId, int mainCharaId);
    void ArrangePair();
    void BringForward(Role role);
    void Touch(Role role);
    void Speak(bool updateSerif);
    Routine PlayCharaVoiceCoroutine(bool updateSerif);
    Routine LoadSpeaker(Ref<Adv::AdvCharaBustUpController> bustUp, Domain::CostumeId outfit);
    void UpdateClubroomCharaSerifText(std::string text);

    std::array<Speaker, 2> _speakers;
    Ref<Node> _serifWindowImage;
    Ref<Text> _clubroomCharaSerifText;
    Role _target = Main;
    bool _playedVoice = false, _playVoiceCoroutine = true;
};

}  // namespace Orvane::View::Clubroom
