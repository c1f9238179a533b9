// One member's practice panel: bust-up, name, the four statuses before and after, the costume's gauge and the bond
// with the coach. After a practice there is one per member; on the ground one shows the member that is touched.
#pragma once

#include "api/records/shared.h"
#include "features/practice/results/practice_status_costume_view.h"

namespace Orvane::Domain {
class Chara;
class PracticeExecute;
}  // namespace Orvane::Domain

namespace Orvane::View::Practice {

class PracticeStatusOrvaneView;

class PracticeStatusNameView : public ViewComponent {
public:
    void Build(Node& root);
    void UpdateView(int charaId);

private:
    Ref<Text> _nameText;
};

// The statuses as they are, and with an after column, as the practice leaves them.
class PracticeStatusStatusView : public ViewComponent {
public:
    void Build(Node& root, bool hasAfterColumn);

    void Init();
    void InitStatusUp();
    // Without a reply record every gain is 0.
    void UpdateView(int charaId, const WebAPI::CharaResponse* charaResponse);
    // A gift's preview in the before column.
    void UpdateParam(int addShoot, int addDribble, int addPass, int addDefense);
    void StatusUp(int addShoot, int addDribble, int addPass, int addDefense);

private:
    void OnDisable() override { InitStatusUp(); }

    std::array<Ref<Text>, 4> _beforeTexts, _afterTexts;
    bool isStatusUpView = true;
    Color _statusUpDefaultColor = Colors::Black, _statusUpChangeColor = Colors::Black;
    int _charaId = 0;
    Shared<Domain::Chara> _chara;
    std::array<int, 4> _defaults{};
    Color _defaultColor, _paramUpColor;
    bool isSetColor = false;
};

class PracticeStatusView : public ViewComponent {
public:
    void Build(Node& root, bool hasAfterColumn);

    // `practiceExecute` is null outside a practice's result.
    void ShowView(int charaId, const Shared<Domain::PracticeExecute>& practiceExecute);
    // Slides in unless it shows a member already, in which case it changes at once.
    void ShowFadeView(int charaId, const Shared<Domain::PracticeExecute>& practiceExecute);
    void HideFadeView();
    bool IsShow() const;
    void HideView();
    void UpdateParam(int addShoot, int addDribble, int addPass, int addDefense);
    void SetCharaBustUpImage(Shared<Sprite> sprite);
    void UpdateView(int charaId, const Shared<Domain::PracticeExecute>& practiceExecute, bool isFade);

    int ShowCharaId() const { return _showCharaId; }
    Ref<Image> CharaImage() const { return _charaImage; }
    Ref<PracticeStatusCostumeView> CostumeView() const { return _statusCostumeView; }
    // Where it stands once faded in, after its place has changed.
    void SetBasePos(Vec2 place) { _basePos = place; }

private:
    void OnStart() override { _basePos = GetNode().AnchoredPosition(); }

    Routine UpdateViewExp(int addExp, int lvUpArrival, int lvMax);
    Routine FadeIn();
    Routine FadeOut();
    void StopFades();

    Ref<OpacityGroup> _group;
    Ref<PracticeStatusNameView> _statusNameView;
    Ref<PracticeStatusStatusView> _statusStatusView;
    Ref<PracticeStatusCostumeView> _statusCostumeView;
    Ref<PracticeStatusOrvaneView> _statusOrvaneView;
    Ref<Image> _charaImage;
    int _showCharaId = -1;
    RoutineHandle _updateViewExpEnumerator, _fadeInIEnumerator, _fadeOutIEnumerator;
    Vec2 _basePos{0};
};

}  // namespace Orvane::View::Practice
