// A panel of tips with a close button, which a screen shows on the first visit:
//
//     TutorialTipsView::Show(TutorialTipsView::Listing("遊び方", {{"touch_app", "タップ", "..."}}))
//         ->Initialize(canvas, {this, &Screen::OnTipsClosed}, true);
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane::View {

class TutorialTipsView : public Component {
public:
    struct Tip {
        // A Material name.
        std::string icon;
        std::string heading, text;
    };

    // A template of one's own adds this to its root.
    explicit TutorialTipsView(Ref<Button> closeButton) : _closeButton(std::move(closeButton)) {}

    // The template of a dialog that lists up to four tips.
    static Template Listing(std::string title, std::vector<Tip> tips);
    // The same list in a dialog of another kind: the size that its window needs, and its content.
    static Vec2 WindowSize(size_t tipCount);
    static void BuildTips(Node& content, const std::vector<Tip>& tips);
    // An instance of the template, hidden until Initialize.
    static Ref<TutorialTipsView> Show(Template tips);

    void Initialize(Node& parent, Callback<> closeButtonAction, bool isCloseDestroy);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    Ref<Button> _closeButton;
};

}  // namespace Orvane::View
