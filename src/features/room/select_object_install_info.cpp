/*
 * Swaps the label between its OK node and one of four refusal texts, whose line breaks are
 * converted once at creation.
 */
#include "features/room/select_object_install_info.h"

#include "base/strings.h"

namespace Orvane::View::Room {
namespace {

void Show(Node& node, bool isShown) {
    if (node.IsActiveSelf() != isShown) node.SetActive(isShown);
}

}  // namespace

void SelectObjectInstallInfo::OnCreate() {
    // The texts may come from data, which writes a line break as backslash and n.
    for (std::string* text : {&_texts.floorWallHit, &_texts.floorAreaOver, &_texts.wallWallHit, &_texts.wallAreaOver})
        *text = ReplaceAll(*text, "\\n", "\n");
}

void SelectObjectInstallInfo::DisplayUpdate(bool isOnArea, bool isOnWall, bool isFloorObject) {
    Show(GetNode(), true);
    // Being on a wall outranks being off the area: a floor piece with isOnWall true and isOnArea
    // false shows floorWallHit, not floorAreaOver. The text is left unchanged when placement is
    // allowed.
    const bool ng = isOnWall || !isOnArea;
    if (ng) {
        _ngText->SetText(isFloorObject ? (isOnWall ? _texts.floorWallHit : _texts.floorAreaOver)
                                       : (isOnWall ? _texts.wallWallHit : _texts.wallAreaOver));
    }
    Show(_ngText->GetNode(), ng);
    Show(*_okText, !ng);
}

void SelectObjectInstallInfo::Hide() { Show(GetNode(), false); }

}  // namespace Orvane::View::Room
