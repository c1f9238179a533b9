/*
 * Loads body and face pictures into a cache keyed by costume folder and file name, then shows them
 * through one AdvCharaView. Loading and display are separate steps: the display methods only read
 * the cache, so the load has to be awaited first. Both steps set the current costume, which
 * decides the folder that later lookups use.
 */
#include "ui/bust_up/adv_chara_bust_up_controller.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "domain/common/sources.h"
#include "engine/graphics/texture.h"
#include "master/tables/costume_tables.h"

namespace Orvane::View::Adv {
namespace {

constexpr int BlinkInterval = 75;
constexpr const char* BodyAsset = "base.png";

std::string FaceAsset(int faceId) { return fmt::format("face_{:03}.png", faceId); }

Vec2 FacePosOf(const AdvCharaIdentity& costume) {
    // Member 12, month 3, costume 1 gives 120301. Month and costume must stay below 100 to keep
    // their own digits.
    const int id = costume.charaId * 10000 + costume.month * 100 + costume.costumeId;
    const auto row = Domain::Tables().MasterAdvFacePos()->TryFind(id);
    // A costume without a row has its face at offset (0, 0).
    return row ? Vec2(row->offsetX, row->offsetY) : Vec2(0);
}

}  // namespace

Routine AdvCharaBustUpController::EntryCharaImage(int charaId, int month, int no, int faceId) {
    return EntryCharaImages(charaId, month, no, {faceId});
}

Routine AdvCharaBustUpController::EntryCharaImages(int charaId, int month, int no, std::vector<int> faceIds) {
    const AdvCharaIdentity costume = _costume = {charaId, month, no};
    // All begin before any is awaited, so the bundle gives them all in one frame.
    std::vector<RoutineHandle> loads{StartAdvAssetLoad(costume, BodyAsset)};
    for (const int faceId : faceIds) loads.push_back(StartAdvAssetLoad(costume, FaceAsset(faceId)));
    for (const RoutineHandle& load : loads) co_await load;
}

RoutineHandle AdvCharaBustUpController::StartAdvAssetLoad(const AdvCharaIdentity& costume,
                                                          const std::string& assetName) {
    const std::pair key(costume.FolderName(), assetName);
    if (_sprites.contains(key)) return {};
    // The callback holds its own copy of the key, so a picture that arrives after the costume has
    // changed is still filed under the folder it was asked for.
    return AssetBundles::AdvAssetBundleManager->StartWithRetry<Sprite>(
        "chara/" + key.first + ".bundle", assetName,
        {this, [this, key](Shared<Sprite> sprite) { _sprites[key] = std::move(sprite); }});
}

Shared<Sprite> AdvCharaBustUpController::Cached(const std::string& assetName) const {
    const auto found = _sprites.find({_costume.FolderName(), assetName});
    return found == _sprites.end() ? Shared<Sprite>() : found->second;
}

void AdvCharaBustUpController::DisplayChara(int charaId, int month, int no, int faceId, int blinkFaceId,
                                            int blinkHalfFaceId) {
    _costume = {charaId, month, no};
    const auto body = Cached(BodyAsset);
    // Checked before anything is drawn, so a missing picture never leaves a body without its face.
    // The costume has changed by then all the same.
    if (!body || !Cached(FaceAsset(faceId))) return;
    _charaView->Display(body, AdvCharaView::DefaultScale, _costume, Vec2(0), 0);
    ChangeFace(faceId, blinkFaceId, blinkHalfFaceId);
}

void AdvCharaBustUpController::ChangeFace(int faceId, int blinkFaceId, int blinkHalfFaceId) {
    const auto face = Cached(FaceAsset(faceId));
    if (!face) return;
    _charaView->ChangeFace(face, FacePosOf(_costume));
    const auto closed = Cached(FaceAsset(blinkFaceId)), halfClosed = Cached(FaceAsset(blinkHalfFaceId));
    // Comes after the view's ChangeFace, which ends any blinking and stores the position that the
    // eyes use. NoFace turns into "face_-01.png", which is not in the cache unless someone loads
    // it, so the face then stays still.
    if (closed && halfClosed) _charaView->Blink(closed, halfClosed, BlinkInterval);
}

}  // namespace Orvane::View::Adv
