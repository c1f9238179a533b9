// What surrounds every request and reply: the HTTP headers, the error codes and the reply's "common" block.
#pragma once

#include "api/records/json_model.h"

namespace Orvane::WebAPI {

struct HeaderNames {
    static constexpr const char* HEADER_USER_ID = "X-ORVANE-USER-ID";
    static constexpr const char* HEADER_PLATFORM_TYPE = "X-ORVANE-PLATFORM-TYPE";
    static constexpr const char* HEADER_APPLICATION_VERSION = "X-ORVANE-APP-VER";
    static constexpr const char* HEADER_AUTO_RETRY_COUNT = "X-AUTO-RETRY-COUNT";
    static constexpr const char* HEADER_USER_RETRY_COUNT = "X-USER-RETRY-COUNT";
    static constexpr const char* HEADER_REQUEST_COUNTER = "X-REQUEST-COUNTER";
};

// Any other number is a failure without a dialog.
enum class ErrorCode : int { OK, SERVER_ERROR, MAINTENANCE, APPLICATION_VERSION_UP, SERVER_VERSION_UP, AUTH_ERROR };

// The server's answer to input that the player can mend, such as a mistyped code. Having no dialog of its own, it
// leaves the player where he is, and the screen that sent it may show the message.
inline constexpr ErrorCode INPUT_REFUSED = static_cast<ErrorCode>(6);
// The local server's answer to a tester's command when it was started without --debug. With no dialog, the tester
// stays where he is, and the debug menu says why.
inline constexpr ErrorCode DEBUG_NOT_SERVED = static_cast<ErrorCode>(8);

struct CommonResponse : JsonModel {
    ErrorCode errorCode = ErrorCode::OK;
    std::string errorMessage;
    // The game clock is time + timeOffset, or stands still at timeFreeze when that is not 0.
    int64_t time{}, timeOffset{}, timeFreeze{};
    // 1: the club room is to load its data again.
    int clubroomUpdateFlag{};
    // A compact GlobalMenuResponse.
    std::string globalMenuData;
    JSON_FIELDS(errorCode, errorMessage, time, timeOffset, timeFreeze, clubroomUpdateFlag, globalMenuData)
};

}  // namespace Orvane::WebAPI
