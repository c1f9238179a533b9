// The base of every figure on a game field that can be dragged or be touched by another: the dribbler, the defenders,
// the items, the balls, the receivers, the goal and the keepers. An opponent's figure takes no drags.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/widgets/pointer.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

enum class CharacterPlayerType { Player = 1, Enemy = 2, Item = 3 };

class IconObjectView : public ViewComponent, public PointerHandler, public ContactListener {
public:
    CharacterPlayerType PlayerType() const { return _playerType; }
    void SetPlayerType(CharacterPlayerType playerType) { _playerType = playerType; }

    virtual void OnBeginDrag(const PointerEvent& event);
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnEndDrag(const PointerEvent& event);
    // Another figure has met this one, at that point of the field; nothing happens in the base.
    virtual void CallOnCollition(Vec2 /*targetPosition*/) {}

    bool Takes(PointerAction action, const PointerEvent& event) const override;
    void Handle(PointerAction action, const PointerEvent& event) override;

protected:
    // The figure that a collider on another node belongs to, if any.
    static IconObjectView* IconOf(const Collider2D& collider);

    CharacterPlayerType _playerType = CharacterPlayerType::Player;
    Callback<const PointerEvent&> _onBeginDrag, _onDrag, _onEndDrag;
};

}  // namespace Orvane::View::SoccerGame
