// The alert for data that could not be fetched. It shows at once, whatever waits in the queue of alerts.
#pragma once

#include "foundation/alerts/alert_view_controller.h"

namespace Orvane {

class ErrorAlertViewController : public AlertViewController {
public:
    static Ref<AlertViewController> Show(Callback<> retryCallBack, Callback<> returnCallBack,
                                         int errorCode = NoErrorCode);

    // Waits for the player's choice. A retry calls `retryCallBack` and then runs `retryCoroutine` to its end; the other
    // choice returns to the title. When the alert goes with its scene, this ends without either.
    static Routine ShowCoroutine(Routine retryCoroutine, int errorCode, Callback<> retryCallBack = nullptr);
};

}  // namespace Orvane
