// The login bonus screen: before the club room opens, each of the day's login bonuses in turn, with its grid of days
// and today's day stamped. A tap moves on; after the last one the screen goes where it was bound.
#pragma once

#include "core/scene/scene_base.h"
#include "domain/chara/costume_id.h"
#include "features/rewards/loginbonus/login_bonus.h"
#include "foundation/view_component.h"

namespace Orvane::View {
class ScrollManager;
namespace Adv {
class AdvCharaBustUpController;
}
}  // namespace Orvane::View

namespace Orvane::View::LoginBonus {

using Domain::LoginBonus::LoginBonusContent;

// One day of the grid. A costume has a cell of its own look.
class LoginBonusObjectView : public ViewComponent {
public:
    void Build(Node& root);
    void SetContents(Shared<LoginBonusContent> content);
    // The picture lands only if the cell still shows the same day when it arrives.
    Routine LoadAsset();

    Graphic& BackImage() const;
    Image& ObjectImage() const;
    // The stamp of today's day.
    Node& GetImage() const;
    const Shared<LoginBonusContent>& Content() const { return _content; }

private:
    bool IsCostume() const;
    void LoadAssetComplete(Shared<Sprite> sprite);
    // Today's stamp beats gently for as long as the cell shows it.
    void OnEnable() override { Beat(); }
    void Beat();
    Routine BeatRoutine();

    struct Variant {
        Ref<Node> object;
        Ref<Graphic> backImage;
        Ref<Image> objectImage;
        Ref<Node> getImage;
    };
    Variant _costume, _other;
    Ref<Text> _loginDayText, _numText;
    Ref<Node> _todayFrame;
    Shared<LoginBonusContent> _content;
    RoutineHandle _beat;
};

// One bonus: its title, message, character and grid.
class LoginBonusContentView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize();
    Routine SetContents(Ref<Core::SceneBase> scene, Shared<Domain::LoginBonus::MasterLoginBonus> masterLoginBonus,
                        Shared<Domain::LoginBonus::LoginBonus> loginBonus);
    void Play();
    void PlayVoice();
    void StopVoice();

    Routine LoadAsset();
    Routine LoadAdvChara(int charaId, int costume);
    // The outfit that the bonus's character wears: his own, the keeper's kit in the first team's goal, or the basic
    // one when he is not in the club. Another costume than -1 is worn as it is.
    static Domain::CostumeId OutfitOf(int charaId, int costume);

    const std::string& Title() const;
    const std::string& Message() const;
    ScrollManager& ContentsScrollManager() const { return *_contentsScrollManager; }

private:
    Ref<Text> _titleText, _messageText;
    Ref<Adv::AdvCharaBustUpController> _advCharaBustUpController;
    Ref<ScrollManager> _contentsScrollManager;
    std::vector<Shared<LoginBonusContent>> _loginBonusContents;
    Shared<Domain::LoginBonus::LoginBonus> _loginBonus;
    int _playVoiceIndex = 0;
};

}  // namespace Orvane::View::LoginBonus

namespace Orvane::Scene {

class LoginBonusScene : public Core::SceneBase {
public:
    static constexpr int PoolCells = 20, CellsPerLine = 5;

    void Build(Node& root);
    void OnClickNextButton();
    // Shows the next bonus and gives true; after the last, it leaves and gives false.
    bool Next();

    const std::vector<Ref<View::LoginBonus::LoginBonusContentView>>& ContentViews() const {
        return _loginBonusContentViews;
    }

private:
    Routine Start() override;
    Routine CoroutineRequestLoginBonusExecuteAPI();
    Routine LoadAsset();

    Ref<Image> _bgImage;
    Ref<Node> _loginBonusContents;
    std::vector<Shared<Domain::LoginBonus::LoginBonus>> _loginBonuses;
    std::vector<Ref<View::LoginBonus::LoginBonusContentView>> _loginBonusContentViews;
    std::map<int, Shared<Domain::LoginBonus::MasterLoginBonus>> _masterLoginBonuses;
    int _loginBonusIndex = -1;
    std::string _nextScene = "Clubroom";
};

}  // namespace Orvane::Scene
