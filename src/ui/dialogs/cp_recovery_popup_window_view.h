// The dialogs through which the player refills CP: the day's free recovery first, else items, else S-stars.
//
//     _recovery = MakeShared<CPRecoveryPopupWindowView>(*this);
//     _recovery->SetCallbackUserRecoveryCpAPI({this, RefreshHeaderGauges});
//     _recovery->Show(true);
#pragma once

#include "engine/core/component.h"

namespace Orvane::View {

class CPRecoverySelectPopUpView;
class PopUpWindow;

class CPRecoveryPopupWindowView : public std::enable_shared_from_this<CPRecoveryPopupWindowView> {
public:
    // The flow runs on `belong`, which must be active.
    explicit CPRecoveryPopupWindowView(Component& belong) : _owner(belong) {}

    static bool IsFreeRecoveryAvailable();

    // Runs after a recovery has been applied to the user's state.
    void SetCallbackUserRecoveryCpAPI(Callback<> callback) { _callbackUserRecoveryCpAPI = std::move(callback); }
    // Where the dialogs are made. By default, on the screen's canvas.
    void SetParent(Ref<Node> parent) { _parent = std::move(parent); }
    // With `isUseFlag` the first offer says that CP is short.
    void Show(bool isUseFlag);
    bool IsOpenPopUp() const;

private:
    Routine CPRecoveryCoroutine(bool isUseFlag);
    Routine OfferFreeRecovery(bool isUseFlag);
    Routine OfferItems(bool isUseFlag);
    Routine OfferSStars(bool isUseFlag);
    Routine LeadToShop();
    RoutineOf<bool> Offer(std::string text);
    // CP may have filled up while the player was choosing.
    Routine RecoverUnlessFull(int id, int num, int isFree);
    Routine RequestUserRecoveryCpAPI(int id, int num, int isFree);
    Node& DialogParent() const;

    Ref<Component> _owner;
    Ref<Node> _parent;
    Ref<PopUpWindow> _popUpWindow;
    Ref<CPRecoverySelectPopUpView> _cpRecoverySelectPopUpWindow;
    Callback<> _callbackUserRecoveryCpAPI;
    RoutineHandle _flow;
};

}  // namespace Orvane::View
