// The header's readouts of CP and S-stars, and the count that sits on an icon.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class CPRecoveryPopupWindowView;

// CP, the countdown to its next point, and the way to the recovery dialog. It keeps itself up to date every second.
class UserCPView : public ViewComponent {
public:
    void Build(Node& root);
    void Refresh() { UpdateOneSecond(); }
    void UpdateOneSecond();
    void UpdateUserCPText(int cp, int maxCP);
    void UpdateUserCPRecoveryText(int64_t remainingSecond);

    void OnClickButtonCPRecovery();
    // Replaces the recovery flow by one whose dialogs are made under this node.
    void SetCPRecoveryPopUpWindowView(Ref<Node> parent);
    void CallbackUserRecoveryCpAPI();
    bool IsOpenPopUp() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Button> _cpRecoveryButton;
    Ref<Slider> _cpBar;
    Ref<Text> _cpText, _cpRecoveryRemainText;
    Ref<Node> _cpRecoveryBalloon;
    Shared<CPRecoveryPopupWindowView> _cpRecoveryPopupWindowView;
    int _framesSinceTick = 0;
};

// The S-star balance and the way to the shop. It changes only when it is told to.
class UserSStarView : public ViewComponent {
public:
    void Build(Node& root);
    void Refresh();
    void UpdateUserSStarText(int sstar);
    void OnClickButtonSStarBuy();

private:
    void OnStart() override;

    Ref<Button> _sstarBuyButton;
    Ref<Text> _sstarText;
};

// Refreshes whichever of the two the screen shows, for a view that does not hold them.
void RefreshHeaderGauges();

// On its parent's upper right corner.
class IconBadgeView : public ViewComponent {
public:
    void Build(Node& root);
    // The dot widens to hold it.
    void SetText(std::string text);
    // The same, and hides the badge while the text is empty.
    void Show(std::string text);

private:
    Ref<Text> _numText;
};

}  // namespace Orvane::View
