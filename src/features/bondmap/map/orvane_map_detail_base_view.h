// The panel of a map's selected square: what it gives and costs, its conditions, and the button that opens or plays it.
#pragma once

#include "features/bondmap/map/orvane_map_sprite_manager.h"
#include "foundation/view_component.h"

namespace Orvane::View::BondMap {

class OrvaneMapUnlockCondition : public ViewComponent {
public:
    void Build(Node& root);
    void UpdateUnlockCondition(bool isUnlock, std::string detailText);
    // By a condition's column: hidden for 0, "Coming Soon!" for -1, and else as `describe` words it. Gives `isUnlock`.
    bool Show(int value, bool isUnlock, const std::function<std::string()>& describe);

private:
    Ref<Node> _checkMarkImage, _unlockConditionClearText;
    Ref<Text> _unlockConditionDetail;
};

class OrvaneMapDetailBaseView : public ViewComponent {
public:
    struct Offer {
        std::string detail, cost;
        bool isOpened = false, isSelectable = false, areConditionsMet = false;
        // The server opens it, so there is no button until it has.
        bool opensByItself = false;
        // Once opened, a voice square plays its voices.
        bool playsVoices = false;
    };

    void SetOnClose(Callback<> onClose);
    void SetCloseButtonInteractable(bool isInteractable);
    // In the world.
    Vec3 GetUnlockButtonPosition() const;
    const Node& UnlockButton() const;
    void OnClickUnlockButton();

protected:
    // A derived Build is this, the sprite of `_pointImage`, and an AddCondition for each row, at most three.
    void BuildPanel(Node& root);
    Ref<OrvaneMapUnlockCondition> AddCondition(std::string name);
    // Fill the conditions' rows first.
    void Show(const MapSquareRecord& square, const Offer& offer);

    // The button of a closed square: send the request, or say that the points are short.
    virtual void RequestOpen() = 0;
    virtual void PlayScenario(int scenarioId) = 0;

    // The mark of MP or EMP beside the cost.
    Ref<Image> _pointImage;

private:
    void OnDisable() override;
    void ShowButton(const Offer& offer);
    void PlayVoice();
    Routine LoadVoice(int voiceId);
    void StopVoice();

    Ref<Image> _baseImage, _nodeImage;
    Ref<Text> _titleText, _detailText, _consumeText;
    Ref<Node> _conditions, _noConditionText, _cost, _warningText, _automaticText;
    Ref<Button> _unlockButton, _closeButton;

    MapSquareRecord _square;
    bool _isOpened = false;
    int _playVoiceIndex = -1;
    std::optional<int> _lastVoiceId;
    RoutineHandle _voiceLoad;
};

}  // namespace Orvane::View::BondMap
