// One side of an object's detail: its picture on the left, and beside it the name over a rule and the description.
// The item screen, the collection book and the exchange show one such panel for each kind of object.
#pragma once

#include "engine/widgets/widgets.h"
#include "kit/theme.h"

namespace Orvane::View {

struct DetailPanel {
    struct Look {
        // The texts start this far from the left, beside the picture.
        float textLeft = 0;
        float nameHeight = 36;
        kit::TextLook name = kit::Heading;
        // A long name shrinks to fit.
        bool fitsName = false;
        // Kept free under the description, for the panel's buttons.
        float bottom = 0;
    };

    Ref<Node> window;
    Ref<Text> name, description;

    // The panel fills `parent`; put the picture on the returned window.
    static Node& Build(Node& parent, std::string name, DetailPanel& parts, const Look& look);
};

}  // namespace Orvane::View
