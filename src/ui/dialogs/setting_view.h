// The settings: three volumes, the speed of story text, and notifications. A volume is heard at once, but nothing is
// kept until the server has accepted it.
#pragma once

#include <array>

#include "engine/widgets/widgets.h"

namespace Orvane::View {

class SettingView : public Component {
public:
    static constexpr float SoundMaxVolume = 2;
    // They equal the audio categories.
    static constexpr int TypeBGM = 0, TypeSE = 1, TypeVOICE = 2;

    // It starts hidden.
    void Build(Node& root);
    void ShowWindowView();

    void OnClickSettingButton();
    void OnClickCancelButton();
    void OnClickMuteButton(int type);
    void OnClickNotificationButton();

private:
    struct Channel {
        Ref<Slider> slider;
        // The first two show while it is silent, the third while it is audible.
        Ref<Node> muteOnButton, muteText, muteOffButton;
        // What unmuting returns to, and the volume at which its sample was last played.
        float nowVolume = 0, sampledVolume = 0;
    };

    void BuildChannel(Node& row, int type);
    void BuildTextSpeed(Node& row);

    void OnUpdate() override;
    void SetSliderVolume();
    void SetMuteButton(int type);
    void ValueChangeCheck(int type);
    bool TakeChangeToSample(int type);
    void RequestUserConfigAPI();
    float Volume(int type) const;

    std::array<Channel, 3> _channels;
    Ref<Slider> _sliderTextSetting;
    Ref<Node> _checkMarkNotificationObj;
    int _isNotification = 0;
};

}  // namespace Orvane::View
