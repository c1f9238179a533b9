#include "kit/kit.h"
#include "ui/lists/detail_panel.h"

namespace Orvane::View {

Node& DetailPanel::Build(Node& parent, std::string name, DetailPanel& parts, const Look& look) {
    parts.window = kit::Group(parent, std::move(name));
    const float left = look.textLeft, rule = look.nameHeight + 4, text = look.nameHeight + 14;
    parts.name = (look.fitsName ? kit::FittedLabel(*parts.window, "Name", look.name)
                                : kit::Label(*parts.window, "Name", look.name))
                     .FillTop(look.nameHeight, {left, 0, 0, 0});
    kit::Divider(*parts.window).FillTop(2, {left, rule, 0, 0});
    parts.description = kit::Label(*parts.window, "Description", kit::Small)
                            .Fill({left, text, 0, look.bottom})
                            .Aligned(Anchor::TopLeft);
    return *parts.window;
}

}  // namespace Orvane::View
