/*
 * Serves two sets of values held by the Runtime: the deployment's settings, which are just read
 * here, and the current addresses and versions, which the setters replace. The getters of the
 * first set ignore whatever the setters stored.
 */
#include "config/application/application_config.h"

#include "engine/runtime/runtime.h"
#include "platform/settings/settings.h"

namespace Orvane::ApplicationConfig {
namespace {

// The initializers run when this is constructed and copy the settings as they are then. Settings
// installed later do not reach these copies, so they must be in place before the first use of a
// current value.
struct CurrentValues {
    std::string applicationServerURL = ApplicationServer();
    std::string applicationServerHtmlURL = ApplicationServerHtml();
    std::string resourceServerURL = ResourceServer();
    std::string resourceVersion = ResourceVersion;
    std::string filelistVersion = FileListVersion;
    // Has no default among the settings, so it is empty until SetStoreUrl is called.
    std::string storeUrl;
};

CurrentValues& Current() { return Runtime::State<CurrentValues>(); }
const Platform::Settings& Deployment() { return Runtime::State<Platform::Settings>(); }

}  // namespace

std::string DomainServer1() { return Deployment().domainServer1; }
std::string DomainServer2() { return Deployment().domainServer2; }
std::string ApplicationServer() { return Deployment().applicationServer; }
std::string ApplicationServerHtml() { return Deployment().applicationServerHtml; }
std::string ResourceServer() { return Deployment().resourceServer; }
std::string GOOGLE_PUBLIC_KEY() { return Deployment().storePublicKey; }

// The getters return copies, so a text obtained earlier does not change when a setter runs.
std::string GetApplicationServerURL() { return Current().applicationServerURL; }
void SetApplicationServerURL(std::string url) { Current().applicationServerURL = std::move(url); }
std::string GetApplicationServerHtmlURL() { return Current().applicationServerHtmlURL; }
void SetApplicationServerHtmlURL(std::string url) { Current().applicationServerHtmlURL = std::move(url); }
std::string GetResourceServerURL() { return Current().resourceServerURL; }
void SetResourceServerURL(std::string url) { Current().resourceServerURL = std::move(url); }
std::string GetResourceVersion() { return Current().resourceVersion; }
void SetResourceVersion(std::string version) { Current().resourceVersion = std::move(version); }
std::string GetFileListVersion() { return Current().filelistVersion; }
void SetFileListVersion(std::string version) { Current().filelistVersion = std::move(version); }
std::string GetStoreUrl() { return Current().storeUrl; }
void SetStoreUrl(std::string url) { Current().storeUrl = std::move(url); }

}  // namespace Orvane::ApplicationConfig
