// The local store's question before it takes a purchase, standing in for the dialog of a real store. It lies over
// whatever screen is active; a screen that goes while it asks counts as a cancel.
//
//     AskAtTheStore(localStore);
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "platform/store/local_store.h"

namespace Orvane::View {

class StorePayDialog : public ViewComponent {
public:
    void Build(Node& root);
    void Ask(const Platform::StoreProduct& product, std::function<void(bool)> answer);

private:
    void Answer(bool isPaid);
    void OnDestroy() override;

    Ref<Text> _text;
    std::function<void(bool)> _answer;
};

// From now on every purchase of the store waits for the player's answer.
void AskAtTheStore(Platform::LocalStore& store);

}  // namespace Orvane::View
