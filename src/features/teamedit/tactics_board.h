// The board on which every mode shows a formation: an upright pitch with the own goal at the bottom, a piece for each
// slot, and rings around the skill slots. The owner makes the pieces.
#pragma once

#include <functional>

#include "domain/team/formation.h"
#include "engine/widgets/widgets.h"

namespace Orvane::View::TeamEdit {

class TacticsBoard : public Component {
public:
    enum class Kind {
        // 560 by 424, for members' magnets, each of which gets the tag of its position.
        Members,
        // 296 by 264, for pieces that are those tags themselves.
        Diagram,
    };
    static constexpr Vec2 MembersSize{560, 424}, DiagramSize{296, 264};

    void Build(Node& root, Kind kind);
    // For Build of the owner. `make` gives the piece of a slot, counted from 1, as a child of the node.
    void AddPieces(const std::function<Node&(Node& parent, int slot)>& make);
    void Arrange(const Domain::Formation& formation);

private:
    Kind _kind = Kind::Members;
    std::vector<Ref<Node>> _pieces;
    std::vector<Ref<Image>> _positionImages;
    std::array<Ref<Node>, 3> _skillPointObjects;
};

// A round piece of 64 by 64 that can be hit, and the picture in it.
struct Magnet {
    Built<Shape> disc;
    Built<Image> picture;
};
Magnet BuildMagnet(Node& parent, std::string name);

// The navy bar of 48 that tops a board or a panel. Gives its heading.
Built<Text> BoardHeading(Node& parent, std::string text);

}  // namespace Orvane::View::TeamEdit
