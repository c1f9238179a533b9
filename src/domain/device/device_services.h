// Small services between the game and the device: the launch link, push notifications and the support mail.
#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"

namespace Orvane::Domain {

// The link that the game was opened with. Before Init, and without a Platform::Device, it reads as absent.
namespace URLSchemeReader {

void Init();
bool ExistURLSchemeData();
std::optional<std::string> GetURLSchemeParam(std::string_view key);
void DeleteURLSchemeData();

}  // namespace URLSchemeReader

namespace PushNotification {

void RegisterRemoteNotification();

}  // namespace PushNotification

// Switches push notifications on at the first start. Later changes go through the settings dialog.
class PushNotificationManager : public Halvery::Singleton<PushNotificationManager> {
public:
    bool UserNotificationSetting() const { return _isUserSettingOn; }
    void SetUserNotificationSetting(bool isOn) { _isUserSettingOn = isOn; }
    void StartPushNotification() const {
        if (_isUserSettingOn) PushNotification::RegisterRemoteNotification();
    }

private:
    bool _isUserSettingOn = false;
};

// Opens the player's mail program with a prepared support mail. The cautions are shown before that.
namespace Mailer {

inline constexpr const char* INQUIRY_REPORT_SUBJECT = "【お問い合わせ】";
inline constexpr const char* INQUIRY_REPORT_BODY =
    "【お問い合わせ内容】\nお問い合わせいただいた詳細を、ご記入ください。\n\n\n\n";
inline constexpr const char* INQUIRY_REPORT_CAUTION =
    "・ゲームの攻略情報に関してはお答えいたしておりません。\n"
    "・日本語以外でのサポートは行っておりません。\n"
    "・サポートからの返信メール文面の他の場所への転載、記載はご遠慮頂きますようお願いいたします。";
inline constexpr const char* TROUBLE_REPORT_SUBJECT = "【不具合報告】";
inline constexpr const char* TROUBLE_REPORT_BODY =
    "【不具合内容】\n\n『発生日時』\n\n\n\n『発生場所』\n\n\n\n『発生内容』\n\n\n\n";
inline constexpr const char* TROUBLE_REPORT_CAUTION =
    "・日本語以外でのサポートは行っておりません。\n"
    "・サポートからの返信メール文面の他の場所への転載、記載はご遠慮頂きますようお願いいたします。";

// From the deployment's settings.
std::string MAIL_ADDRESS();
void OpenInquiryReport();
void OpenTroubleReport();
// The body, followed by what support needs to know of the account and the device.
std::string AddUserInfo(std::string_view body);

}  // namespace Mailer
}  // namespace Orvane::Domain
