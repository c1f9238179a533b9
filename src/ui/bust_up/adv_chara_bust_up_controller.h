// Shows one member's bust-up outside stories, and fetches its pictures by itself. It is 468 by 585 around its node,
// cut off at the thighs, and lets taps through.
//
//     _bustUp = screen.Create<AdvCharaBustUpController>("BustUp").At(-240, -24);
//     ...
//     co_await _bustUp->EntryCharaImages(charaId, month, no, {0, 1, 4});
//     _bustUp->DisplayChara(charaId, month, no, 0, 1, 4);
#pragma once

#include "ui/bust_up/adv_chara_view.h"

namespace Orvane::View::Adv {

class AdvCharaBustUpController : public ViewComponent {
public:
    static constexpr int NoFace = -1;

    void Build(Node& root);

    // Loads the costume's body and this face, unless they are at hand.
    Routine EntryCharaImage(int charaId, int month, int no, int faceId);
    // The same for several faces. They come out of one bundle, all in the frame after the call.
    Routine EntryCharaImages(int charaId, int month, int no, std::vector<int> faceIds);
    // These two do nothing until the pictures are loaded. It blinks when both blink faces are loaded too, for as long
    // as its node stays active.
    void DisplayChara(int charaId, int month, int no, int faceId, int blinkFaceId = NoFace,
                      int blinkHalfFaceId = NoFace);
    // For the costume last given to either of the above.
    void ChangeFace(int faceId, int blinkFaceId = NoFace, int blinkHalfFaceId = NoFace);
    void HideChara() { _charaView->Hide(0); }
    void SetCharaAlpha(float alpha) { _charaView->SetCanvasGroupAlpha(alpha); }

private:
    // A load under way, or none when the picture is at hand.
    RoutineHandle StartAdvAssetLoad(const AdvCharaIdentity& costume, const std::string& assetName);
    // Of the current costume; empty when it is not loaded.
    Shared<Sprite> Cached(const std::string& assetName) const;

    Ref<AdvCharaView> _charaView;
    AdvCharaIdentity _costume;
    // By folder and asset.
    std::map<std::pair<std::string, std::string>, Shared<Sprite>> _sprites;
};

}  // namespace Orvane::View::Adv
