// Where the client's servers are, and the fixed facts that it tells them about itself.
#pragma once

#include <string>

namespace Orvane::ApplicationConfig {

// The deployment's settings: those installed in the Runtime, else the local server's.
std::string DomainServer1();
std::string DomainServer2();
std::string ApplicationServer();
std::string ApplicationServerHtml();
std::string ResourceServer();
std::string GOOGLE_PUBLIC_KEY();

inline constexpr const char* ResourceVersion = "0";
inline constexpr const char* FileListVersion = "0";
// Beneath the root of the local files.
inline constexpr const char* DownloadFilePath = "LocalData/Download/";

constexpr int GetEnvironment() { return 10; }
inline std::string GetApplicationVersion() { return "1.1.3"; }
// The servers know this client as platform 2, "Android".
constexpr int GetPlatformType() { return 2; }
constexpr bool IsCryptAPI() { return true; }

// The current values start as the defaults above; every domain lookup replaces them.
std::string GetApplicationServerURL();
void SetApplicationServerURL(std::string url);
std::string GetApplicationServerHtmlURL();
void SetApplicationServerHtmlURL(std::string url);
std::string GetResourceServerURL();
void SetResourceServerURL(std::string url);
std::string GetResourceVersion();
void SetResourceVersion(std::string version);
std::string GetFileListVersion();
void SetFileListVersion(std::string version);
std::string GetStoreUrl();
void SetStoreUrl(std::string url);

}  // namespace Orvane::ApplicationConfig
