/*
 * Takes the game from launch to a signed-in player. OnCreate sets default servers and builds the
 * managers on them; Boot then asks for the current servers, downloads, prepares asset bundles and
 * sound effects, and signs the device in or up. On the title scene Boot leaves out the second
 * download and the sign-in. Cleanup drops the downloaded state during a run and
 * RestoreAfterCleanup fetches it again, the two linked by a mark that says a restore is due.
 */
#include "core/boot/boot_loader.h"

#include "api/account.h"
#include "api/system.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/loaders/bg_asset_manager.h"
#include "assets/loaders/game_asset_manager.h"
#include "assets/loaders/item_asset_manager.h"
#include "assets/loaders/room_asset_manager.h"
#include "config/application/application_config.h"
#include "core/advertise/advertise.h"
#include "core/audio/audio_asset_manager.h"
#include "core/boot/account_store.h"
#include "core/crash/crash_report.h"
#include "core/downloads/pre_download_manager.h"
#include "core/loading/loading.h"
#include "core/purchase/iap_manager.h"
#include "core/scene/orvane_scene_manager.h"
#include "core/touch/touch_effect_manager.h"
#include "domain/device/device_services.h"
#include "domain/global_data.h"
#include "engine/widgets/input.h"
#include "foundation/alerts/opener_failure_alerts.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/net/asset_manager.h"
#include "foundation/net/network_manager.h"
#include "foundation/preference_store.h"
#include "foundation/time_util.h"
#include "foundation/touch/touch_manager.h"
#include "master/master_data_manager.h"
#include "platform/device/device.h"

namespace Orvane::Core {
namespace {

using namespace Halvery;
using namespace WebAPI;
using Domain::GlobalData;

// Reads the address and version from the config at the moment of the call, so they must be set
// before it.
void StartDownloader() {
    AssetManager::CreateInstance()->Startup(ApplicationConfig::GetResourceServerURL(),
                                            ApplicationConfig::GetResourceVersion(),
                                            ApplicationConfig::DownloadFilePath);
}

// Fills the config before CreateManagers, whose downloader start reads it. UseServers later
// overwrites the same five values and adds the store's address.
void UseDefaultServers() {
    using namespace ApplicationConfig;
    SetApplicationServerURL(ApplicationServer());
    SetApplicationServerHtmlURL(ApplicationServerHtml());
    SetResourceServerURL(ResourceServer());
    SetResourceVersion(ResourceVersion);
    SetFileListVersion(FileListVersion);
}

// Receives the answer to DomainGetAPI. The downloader was started on the earlier address, so it is
// started again once the config holds the new one.
void UseServers(const DomainGetAPIResponse& servers) {
    using namespace ApplicationConfig;
    SetApplicationServerURL(servers.appServerUrl);
    SetApplicationServerHtmlURL(servers.htmlServerUrl);
    SetResourceServerURL(servers.resServerUrl);
    SetResourceVersion(servers.resVersion);
    SetFileListVersion(servers.filelistVersion);
    SetStoreUrl(servers.storeUrl);
    StartDownloader();
}

// The order matters: it is also the order in which they update.
void CreateManagers() {
    OrvaneSceneManager::CreateInstance();
    LocalFileManager::CreateInstance();
    NetworkManager::CreateInstance();
    StartDownloader();
    TouchManager::CreateInstance();
    GlobalData::CreateInstance();
    Master::MasterDataManager::CreateInstance()->Startup();
    Loading::CreateInstance();
    Halvery::OpenerFailureAlerts::CreateInstance();
    TouchEffectManager::CreateInstance()->Startup();
    GameAssetManager::CreateInstance()->Startup();
    BgAssetManager::CreateInstance();
    ItemAssetManager::CreateInstance()->Startup();
    RoomAssetManager::CreateInstance()->Startup();
    PreDownloadManager::CreateInstance();
    AdvertiseOfferWall::GetInstance()->Initialize();
    AdvertiseOfferWall::GetInstance()->SetAPPDataVersion();
    Advertise::TrackingInit();
    IAPManager::CreateInstance();
    Domain::URLSchemeReader::Init();
    CrashReport::Init();
}

// Runs late in Boot because the volumes need the AudioManager, which exists only after
// LoadSoundEffects.
void ApplyStoredSettings() {
    // A stored choice skips this, whatever its value; without one, notifications start switched
    // on.
    if (!PreferenceStore::HasKey(PreferenceKey::IS_NOTIFICATION)) {
        const auto push = Domain::PushNotificationManager::CreateInstance();
        push->SetUserNotificationSetting(true);
        push->StartPushNotification();
    }
    for (const auto& [key, category] : {std::pair(PreferenceKey::BGM_VOLUME, AudioTypeEnum::BGM),
                                        {PreferenceKey::SE_VOLUME, AudioTypeEnum::SE},
                                        {PreferenceKey::VOICE_VOLUME, AudioTypeEnum::VOICE}}) {
        // The key's presence decides, not its value, so a stored volume of 0 is applied too.
        if (PreferenceStore::HasKey(key))
            AudioManager::Instance()->ControlCategoryVolume(category, PreferenceStore::GetFloat(key));
    }
    // Written only when missing, so later starts keep the first time.
    if (!PreferenceStore::HasKey(PreferenceKey::ChallengeCheckUnixTime))
        PreferenceStore::SetLong(PreferenceKey::ChallengeCheckUnixTime, TimeUtil::GetNowUnixTime());
}

// Adds the device fields that both account requests share; the caller has already filled in the
// field that is particular to its request.
template <class Request>
Request FromThisDevice(Request request) {
    const auto& device = Runtime::Service<Platform::Device>();
    request.device_name = device.name;
    request.device = device.model;
    request.osVer = device.operatingSystem;
    request.adId = GlobalData::Instance()->AdId();
    return request;
}

void InitOfferWall(const UserResponse& user) {
    AdvertiseOfferWall::GetInstance()->SetUserID(std::to_string(user.userId));
    AdvertiseOfferWall::GetInstance()->SetUserDataLv(user.rank);
}

void CallbackUserRegisterAPI(const UserRegisterAPIResponse& reply) {
    // Stored before the running game takes the account over, so that a kill right afterwards does
    // not lose it. The clearsPreferences flag keeps its default of false: a sign-up leaves the
    // existing preferences alone.
    StoreAccount({reply.user->userId, reply.user->viewId, reply.userAuth->key, reply.userAuth->iv});
    GlobalData::Instance()->ApplyAccount(reply);
    InitOfferWall(*reply.user);
}

void CallbackUserSigninAPI(const UserSigninAPIResponse& reply) {
    // Fills in a view id that the device lacks; a stored one is kept.
    if (!PreferenceStore::HasKey(PreferenceKey::ViewId))
        PreferenceStore::SetInt(PreferenceKey::ViewId, reply.user->viewId);
    GlobalData::Instance()->ApplyAccount(reply);
    InitOfferWall(*reply.user);
}

RoutineOf<RequestState> RequestUserSignupAPI() {
    // SignupKey gives the same key until an account is stored, so an attempt repeated after a lost
    // reply carries the key of the first.
    const auto request = FromThisDevice<UserRegisterAPIRequest>({.signupKey = SignupKey()});
    return Send<UserRegisterAPI>(request, CallbackUserRegisterAPI).Outcome();
}

RoutineOf<RequestState> RequestUserSigninAPI() {
    const auto request = FromThisDevice<UserSigninAPIRequest>({.user_save_ids = BootLoader::GetUserSaveIdStr()});
    return Send<UserSigninAPI>(request, CallbackUserSigninAPI).Outcome();
}

}  // namespace

Ref<BootLoader> BootLoader::Instance() { return Runtime::State<Ref<BootLoader>>(); }

void BootLoader::OnCreate() {
    // A second loader removes its own node here, before it can touch the stored instance or create
    // the managers again.
    if (Instance()) return Destroy(GetNode());
    Runtime::State<Ref<BootLoader>>() = this;
    GetNode().SetParent(Scenes::PersistentRoot());
    Input::SetMultiTouchEnabled(false);
    // UserRegister later chooses between sign-in and sign-up by the stored user id, so an
    // interrupted account change has to be completed first.
    FinishPendingAccount();
    UseDefaultServers();
    CreateManagers();
    StartRoutine(GetGAIDRoutine());
}

void BootLoader::OnStart() {
    // Keeps a duplicate that OnCreate has marked for destruction from booting a second time.
    if (Instance().Get() == this) StartRoutine(Boot());
}

Routine BootLoader::Boot() {
    Loading::Instance()->Startup();
    // Comes first because the asset bundles and the restarted downloader take their address and
    // version from this answer.
    co_await DomainGetAPICoroutine(false);
    co_await PreDownloadCoroutine();
    if (Scenes::ActiveName() != SceneName::Title) co_await DownloadCoroutine();
    co_await InitializeAssetBundleManager();
    co_await LoadSoundEffects();
    if (Scenes::ActiveName() != SceneName::Title) co_await InitializeRequest();
    // GetGAIDRoutine has been running alongside since OnCreate; this wait keeps the boot from
    // ending before the advertising id is set.
    co_await Until([this] { return _isEndGetAdId; });
    ApplyStoredSettings();
    _isBootEnd = true;
}

// Tries without limit, since the later steps depend on the answer. Boot passes false because it
// prepares the asset bundles itself after its downloads; RestoreAfterCleanup passes true to have
// that done here.
Routine BootLoader::DomainGetAPICoroutine(bool initializeAssetBundle) {
    const DomainGetAPIRequest request{.env = ApplicationConfig::GetEnvironment()};
    while (co_await Send<DomainGetAPI>(request, UseServers).Outcome() != RequestState::Completed) {
        co_await While([] { return OrvaneSceneManager::Instance()->IsSwitching(); });
        // An unknown error code raises no dialog, and must not make this a flood.
        co_await Seconds(1);
    }
    if (initializeAssetBundle) co_await InitializeAssetBundleManager();
}

Routine BootLoader::DownloadList(std::string name, float timeOutSec) {
    // Clears what an earlier list left in the shared manager before the next one runs.
    PreDownloadManager::Instance()->Cleanup();
    co_await PreDownloadManager::Instance()->Execute(std::move(name), timeOutSec);
}

Routine BootLoader::InitializeAssetBundleManager() {
    for (const auto& category : AssetBundles::AllCategories)
        co_await category->InitializeFrom(ApplicationConfig::GetResourceServerURL(),
                                          ApplicationConfig::GetResourceVersion());
}

// The effect names come from the cue tables, so the master data must be available by now.
// CreateAudioManager throws if it has run already, so a repeat needs ClernUp first.
Routine BootLoader::LoadSoundEffects() {
    const auto audio = AudioAssetManager::CreateInstance();
    audio->CreateAudioManager(LocalFileManager::Instance()->Path() + "/" + ApplicationConfig::DownloadFilePath);
    co_await audio->LoadSEFromSheetNames(AudioAssetManager::GetCueSheetNameListAllSE());
}

Routine BootLoader::InitializeRequest() {
    // Without an account the boot goes no further: it waits here for good and _isBootEnd stays
    // false.
    if (!co_await UserRegister()) co_await Forever();
}

RoutineOf<bool> BootLoader::UserRegister() {
    // A user id of 0 means that the device keeps no account yet, which leads to a sign-up; any
    // other id leads to a sign-in.
    const bool hasAccount = PreferenceStore::GetInt(PreferenceKey::UserId) != 0;
    auto request = hasAccount ? RequestUserSigninAPI() : RequestUserSignupAPI();
    co_return co_await request == RequestState::Completed;
}

// Once this has run, no new cue sheet can be loaded until RestoreAfterCleanup has set up the audio
// categories again.
void BootLoader::Cleanup() {
    PreDownloadManager::Instance()->Cleanup();
    AssetManager::Instance()->Cleanup();
    AudioAssetManager::Instance()->ClernUp();
    _isCleanedUp = true;
}

Routine BootLoader::RestoreAfterCleanup() {
    // The title and its cache clear may both ask at once: the second waits for the first rather than fetching (and
    // creating the audio manager) a second time. A restore cut off on its way clears its mark and is still due.
    if (_isRestoring) co_await While([this] { return _isRestoring; });
    // Ends the call when no Cleanup came before, and also for a caller that waited while another
    // finished the restore.
    if (!_isCleanedUp) co_return;
    _isRestoring = true;
    // The destructor resets the mark because a routine that is cut off destroys its locals but
    // never reaches its last lines.
    struct Restoring {
        bool& mark;
        ~Restoring() { mark = false; }
    } const restoring{_isRestoring};
    co_await DomainGetAPICoroutine(true);
    co_await PreDownloadCoroutine();
    // A restore cut off while it loaded the sound effects has made their manager already.
    AudioAssetManager::Instance()->ClernUp();
    co_await LoadSoundEffects();
    _isCleanedUp = false;
}

// Lists the markers present in the preferences by their position, counted from 1: with only the
// first and third stored, the result is "1,3", and with none it is empty. The positions are sent
// at sign-in, so reordering the array would change what each number means.
std::string BootLoader::GetUserSaveIdStr() {
    using namespace PreferenceKey;
    constexpr std::array Markers{ShowTutorialAfterUserName, SHOW_TEAM_EDIT_TIPS, ShowTutorialMainStoryInduction,
                                 SHOW_LOSED_PRACTICE_GUID, ShowStoreReview};
    std::vector<size_t> ids;
    for (size_t i = 0; i < Markers.size(); ++i)
        if (PreferenceStore::HasKey(Markers.at(i))) ids.push_back(i + 1);
    return fmt::to_string(fmt::join(ids, ","));
}

// A desktop knows its advertising id, if it has one, without being asked twice.
Routine BootLoader::GetGAIDRoutine() {
    co_await NextFrame();
    GlobalData::Instance()->SetAdId(Runtime::Service<Platform::Device>().advertisingId);
    _isEndGetAdId = true;
}

// No frames pass in the background, so the device's clock carries the game's forward.
void BootLoader::OnPause(bool isPaused) {
    const double now = Runtime::Service<Platform::Device>().now();
    // Each stored time serves one resume: the exchange empties it, so a resume without a pause
    // before it changes nothing. Neither does a clock that was set back in the meantime, as the
    // time must have advanced.
    const auto since = std::exchange(_suspend_time, isPaused ? std::optional(now) : std::nullopt);
    if (!isPaused && since && now > *since) TimeUtil::AddBaseTime(static_cast<float>(*since - now));
}

}  // namespace Orvane::Core
