// One skill card before kick-off: the member's costume picture, the skill's name and what it does. It slides into its
// row, waits, and rises away as it fades.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

class SoccerGameSkillCutInView : public ViewComponent {
public:
    // Cards the window shows at once, and the height of one row.
    static constexpr int DISPLAY_CUTIN_NUM = 4;
    static constexpr float CUTIN_WINDOW_HEIGHT = 132;

    void Build(Node& root);

    void SetupSkill(Shared<Sprite> image, std::string nameStr, std::string infoStr);
    bool IsSetupEnd() const { return _isSetupEnd; }
    void ReserveCutInAnimation() { _isReserve = true; }
    void CancelCutInAnimation();
    void PlayCutInAnimation(int index, int skkillNum);
    // Puts the card in its row, with `skkillNum` cards in all.
    void SetPosition(int index, int skkillNum);

private:
    Routine FadeOut(int skkillNum);
    Routine MoveOut(int index, int skkillNum);
    Routine WaitCoroutine(float waitSeconds);

    Ref<Image> _charaImage;
    Ref<Text> _nameText, _infoText;
    Ref<OpacityGroup> _group;
    float _restingY = 0;
    bool _isSetupEnd = false, _isReserve = false, _isPlayed = false, _isCancel = false;
};

}  // namespace Orvane::View::SoccerGame
