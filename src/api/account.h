// The endpoints of registration, sign-in, settings, CP recovery, the hand-over to another device, and the tutorial.
#pragma once

#include "api/endpoint.h"
#include "api/records/account.h"

namespace Orvane::WebAPI {

using UserRegisterAPI = Endpoint<UserRegisterAPIRequest>;
using UserSigninAPI = Endpoint<UserSigninAPIRequest>;
using UserConfigAPI = Endpoint<UserConfigAPIRequest>;
using UserChangeNameAPI = Endpoint<UserChangeNameAPIRequest>;
using UserSaveIdAPI = Endpoint<UserSaveIdAPIRequest>;
using UserSetClubroomCharaIdAPI = Endpoint<UserSetClubroomCharaIdAPIRequest>;
using UserRecoveryCpAPI = Endpoint<UserRecoveryCpAPIRequest>;
using MigrationCreateAPI = Endpoint<MigrationCreateAPIRequest>;
using TutorialUpdateAPI = Endpoint<TutorialUpdateAPIRequest>;

// Sent as user 0 with the default key pair, whatever account the device has.
class MigrationExecuteAPI final : public Endpoint<MigrationExecuteAPIRequest> {
    void Post(std::string_view path, const Json& param) override;
};

}  // namespace Orvane::WebAPI
