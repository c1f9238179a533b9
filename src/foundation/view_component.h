// The bases of the game's views and scenes, and of its modal dialogs and overlays.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace Orvane {

// A node is object, transform and rectangle in one, so all three are the same and need no cache.
class ViewComponent : public Component {
public:
    Node& ownerObject() const { return GetNode(); }
    Node& transform() const { return GetNode(); }
    Node& rectTransform() const { return GetNode(); }
};

class ViewController : public Component {
public:
    Node& CachedRectTransform() const { return GetNode(); }

    virtual std::string Title() const { return ""; }
    virtual void SetTitle(const std::string& /*title*/) {}
};

}  // namespace Orvane
