/*
 * Advances bundle work by polling: Update tells whether an operation stays in the manager's list,
 * IsDone whether those awaiting it may go on. The download turns a finished transfer into a bundle
 * or an error text. Asset and scene operations ask the manager for their bundle until it is there,
 * and keep its error for ShowErrorAlert. The manifest operation hands its result to the manager,
 * and after a failure starts over by itself.
 */
#include "assets/bundles/bundle_operations.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "base/log.h"
#include "engine/archive/manifest.h"
#include "engine/runtime/runtime.h"
#include "foundation/alerts/error_alert_view_controller.h"
#include "foundation/title_return.h"

namespace Orvane::AssetBundles {
namespace {

// Whatever else has failed belongs to the screen that is being left, and must not trouble a later one.
void CancelAllFailures() {
    for (const BundleCategory& category : AllCategories) category->CancelFailures();
}

// A malformed asset counts as missing.
void SkipIfMalformed(const std::string& name, const std::function<void()>& load) {
    // An exception ends here instead of leaving Update, and the caller's variable stays empty,
    // since its assignment comes after the load.
    try {
        load();
    } catch (const std::exception& error) {
        Log::Error("The asset {} is malformed: {}", name, error.what());
    }
}

}  // namespace

Routine AssetBundleLoadOperation::ShowErrorAlert(Routine retryCallBack) {
    const auto hasRetried = MakeShared<bool>(false);
    co_await ErrorAlertViewController::ShowCoroutine(std::move(retryCallBack), _category.errorCode,
                                                     {this, [this, hasRetried] {
                                                          *hasRetried = true;
                                                          Cancel();
                                                      }});
    if (!*hasRetried) CancelAllFailures();
}

void AssetBundleLoadOperation::Cancel() { _category->CancelLoadAsset(shared_from_this(), _assetBundleName); }

bool AssetBundleDownloadFromWebOperation::Update() {
    if (!_isDone && _transfer.IsDone()) FinishDownload();
    return !_isDone;
}

void AssetBundleDownloadFromWebOperation::FinishDownload() {
    BundleTransfer::Result result = _transfer.Finish();
    _isDone = true;
    // Neither bundle nor error text means that the bytes came but did not open, so the text is
    // made here.
    if (result.bundle)
        _assetBundle = MakeShared<LoadedAssetBundle>(std::move(*result.bundle));
    else
        _error = result.error.empty() ? fmt::format("{} is not a valid asset bundle.", _assetBundleName) : result.error;
}

bool AssetBundleLoadAssetOperation::Update() {
    if (_isLoaded) return false;
    const auto bundle = _category->AwaitAssetBundle(_assetBundleName, _downloadingError);
    // Also true after a failure: the operation is then done through IsError, yet stays listed
    // until cancelled.
    if (!bundle) return true;
    SkipIfMalformed(_assetName, [&] { _asset = _type(*bundle, _assetName); });
    // Set for a missing or malformed asset too: the operation then ends without an error and
    // GetAsset gives null.
    _isLoaded = true;
    return false;
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(BundleCategory category, std::string assetBundleName)
    : AssetBundleLoadAssetOperation(category, std::move(assetBundleName), AssetBundleManifest::AssetName,
                                    TypeOf<AssetBundleManifest>) {}

bool AssetBundleLoadManifestOperation::Update() {
    // A failed download makes the base return true with IsError set, which falls through to the
    // recovery below. A bundle without a readable manifest gets there as well, because the base
    // returns false.
    if (_recovery || (AssetBundleLoadAssetOperation::Update() && !IsError())) return true;
    if (const auto manifest = GetAsset<AssetBundleManifest>()) {
        _category->SetAssetBundleManifestObject(manifest);
        return false;
    }
    // The base sets this even when no manifest came out. Left true, it would end the waiting early
    // and keep the base from asking for the bundle again.
    _isLoaded = false;
    _downloadingError.reset();
    _recovery = _category->Run(Recover());
    return true;
}

Routine AssetBundleLoadManifestOperation::Recover() {
    const Ref<Node> scene = Scenes::ActiveRoot();
    const auto hasRetried = MakeShared<bool>(false);
    co_await ErrorAlertViewController::ShowCoroutine({}, _category.errorCode,
                                                     {this, [hasRetried] { *hasRetried = true; }});
    // Without a retry, the fetch waits until the scene that was active at the failure is gone.
    if (!*hasRetried) co_await Until([&] { return !scene; });
    _category->FetchManifest(_assetBundleName);
}

bool AssetBundleLoadLevelOperation::Update() {
    if (_request) return false;
    const auto bundle = _category->AwaitAssetBundle(_assetBundleName, _downloadingError);
    if (!bundle) return true;
    std::optional<Template> scene;
    SkipIfMalformed(_levelName, [&] { scene = bundle->LoadScene(_levelName); });
    // Unlike a missing asset, a missing or malformed scene is an error.
    if (scene)
        _request = Scenes::Load(_levelName, std::move(*scene), _isAdditive ? SceneMode::Additive : SceneMode::Single);
    else
        _downloadingError = fmt::format("{} has no scene {}", _assetBundleName, _levelName);
    return !_request;
}

Routine AssetBundleLoadLevelOperation::ShowErrorAlert(Routine retryCallBack) {
    return _category.hasOwnSceneAlert ? ShowQueuedErrorAlert(std::move(retryCallBack))
                                      : AssetBundleLoadOperation::ShowErrorAlert(std::move(retryCallBack));
}

Routine AssetBundleLoadLevelOperation::ShowQueuedErrorAlert(Routine retryCallBack) {
    if (!IsError()) co_return;
    const auto hasRetried = MakeShared<bool>(false);
    const auto alert = AlertViewController::Show(
        "通信エラー", " データの取得に失敗しました\nリトライしますか？",
        AlertViewOptions{
            .cancelButtonTitle = "タイトルに戻る",
            .cancelButtonDelegate = {Owner::None(), [] { Runtime::Service<TitleReturn>().ReturnToTitle(); }},
            .okButtonTitle = "リトライする",
            .okButtonDelegate = {this, [hasRetried] { *hasRetried = true; }}},
        _category.errorCode);
    co_await Until([alert] { return !alert; });
    if (!*hasRetried) co_return CancelAllFailures();
    // Comes before the retry, which could otherwise meet the failure still on record for this
    // bundle.
    Cancel();
    co_await retryCallBack;
}

}  // namespace Orvane::AssetBundles
