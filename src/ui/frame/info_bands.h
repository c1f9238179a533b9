// Ribbons that open across the screen, over its dialogs, with a piece of news. Both start hidden.
//
//     _band = canvas.Create<BandInfoBar>("Band");
//     _band->SetInfoText("ふたりのオルヴァネが10深まった！");
//     _band->ShowBandInfoBar();
//     co_await While([this] { return _band->IsShowBand(); });
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

// A band opens by growing from a sliver, and closes by stretching while it fades.
class InfoBand : public ViewComponent {
public:
    void SetInfoText(std::string text);
    // From opening until it has faded.
    bool IsShowBand() const { return _showBandFlg; }

protected:
    // Gives the ribbon, to be filled.
    Node& BuildBand(Node& root, float height);
    void Open();
    bool IsFullHeight() const;
    // One frame's worth of each.
    void Grow();
    void Fade();

    Ref<Text> _infoText;

private:
    void SetHeight(float height);

    Ref<OpacityGroup> _group;
    float _scaleRate = 1;
    bool _showBandFlg = false;
};

// One line, which goes by itself and lets taps through.
class BandInfoBar : public InfoBand {
public:
    static constexpr int AnimationCountMax = 50;

    static constexpr float DefaultHeight = 88;

    // `height` and `raise` (upwards from the middle of the screen) place the ribbon.
    void Build(Node& root, float height = DefaultHeight, float raise = 0);
    void ShowBandInfoBar();

private:
    void OnUpdate() override;

    int _animationCount = 0;
};

// Introduces a member who has joined, and stays until it is tapped.
class BandMemberJoinInfoBar : public InfoBand {
public:
    static constexpr int AnimationCountMax = 100;

    void Build(Node& root);
    // The caller runs this to its end before it shows the band.
    Routine Setup(int charaId);
    // Also true for a member whose picture is missing.
    bool IsSetupEnd() const { return _isSetupEnd; }
    void ShowBandInfoBar();
    void OnTouchBand() { _touchBandFlg = true; }

private:
    Routine Play();
    Routine SlideChara();
    Routine ShowTexts();

    Ref<Image> _charaImage;
    Ref<Text> _charaNameText, _charaNameMessageText, _orvaneJoinText, _memberListText;
    Vec3 _charaBasePos{0};
    bool _isSetupEnd = false, _touchBandFlg = false;
};

}  // namespace Orvane::View
