/*
 * Builds the nodes of both ribbons and fills the references that their animations use. BuildBand
 * makes the shared part, a hidden root on the notice layer and a ribbon inside an opacity group,
 * and each Build then adds its own texts to the ribbon it gets back.
 */
#include "kit/kit.h"
#include "ui/frame/info_bands.h"

namespace Orvane::View {

Node& InfoBand::BuildBand(Node& root, float height) {
    Canvas::AddTo(root, kit::Order::Notice);
    root.SetActive(false);
    const auto ribbon = kit::Box(root, "Ribbon", {.fill = {kit::Dusk, kit::Navy}});
    // Height and alpha are animated on this group's node, so whatever is put on the ribbon
    // stretches and fades with it.
    _group = ribbon.Size(CanvasSize.x, height).With<OpacityGroup>();
    _group->SetBlocksPointer(false);
    kit::Box(ribbon, "UpperEdge", kit::Sun).FillTop(4);
    kit::Box(ribbon, "LowerEdge", kit::Sun).FillBottom(4);
    return ribbon;
}

void BandInfoBar::Build(Node& root, float height, float raise) {
    Node& ribbon = BuildBand(root, height);
    ribbon.SetAnchoredPosition({0, raise});
    _infoText = kit::Label(ribbon, "Text", kit::Heading.Sized(28).In(kit::White)).Fill({24, 8}).Centered();
}

void BandMemberJoinInfoBar::Build(Node& root) {
    constexpr float Height = 232, Left = 440, Width = 540;
    Node& ribbon = BuildBand(root, Height);
    _charaImage = kit::Picture(ribbon, "Chara").Dock(Anchor::Bottom, {256, 320}, {0, 4});
    // The slide starts 128 to the left of the docked place and goes on leftwards from there.
    _charaBasePos = _charaImage->GetNode().LocalPosition() - Vec3(128, 0, 0);

    const auto line = [&](std::string name, const kit::TextLook& look, std::string text, float top) {
        // The box is half as tall again as the type: the name, size 40 at 48, ends at 108, just
        // above the next line at 112.
        return kit::Label(ribbon, std::move(name), look, std::move(text)).Box(Left, top, Width, look.size * 1.5f);
    };
    _charaNameMessageText = line("NameMessage", kit::Strong.In(kit::Ice), "新しい仲間", 20);
    _charaNameText = line("Name", kit::Title.Sized(40).In(kit::Sun), "", 48);
    _orvaneJoinText = line("Join", kit::Heading.In(kit::White), "サッカー部に入部しました！", 112);
    _memberListText = line("MemberList", kit::Body.In(kit::Ice), "プロフィールは部員一覧で確認できます。", 154);
    _infoText = line("Text", kit::Small.In(kit::Steel), "", 190);
    // A child of the root and not of the ribbon, whose group does not take the pointer.
    kit::PlainButton(root, "ButtonBand").Fill().OnClick({this, &BandMemberJoinInfoBar::OnTouchBand});
}

}  // namespace Orvane::View
