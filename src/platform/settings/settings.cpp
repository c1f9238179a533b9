/*
 * Reads a TOML file into a settings object that begins with the defaults for a local server. The
 * parsed tables are walked recursively, nested keys are joined with dots, and each leaf is looked
 * up in one list that gives the field to fill and the rule its text must pass. The first unknown
 * name or refused value throws, so a caller gets a complete object or none.
 */
#include "platform/settings/settings.h"

#include <toml++/toml.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"

namespace Orvane::Platform {
namespace {

// The lambdas below capture nothing, so they turn into plain function pointers and the rules can
// be constexpr. `expectation` ends the sentence "... must be ...".
struct Rule {
    bool (*accepts)(std::string_view);
    std::string_view expectation;
};

constexpr Rule BaseAddress{[](std::string_view text) {
                               return (text.starts_with("http://") || text.starts_with("https://")) &&
                                      text.ends_with('/') && !text.ends_with("://");
                           },
                           "an http or https address that ends in \"/\""};
constexpr Rule WebAddress{
    [](std::string_view text) { return text.starts_with("http://") || text.starts_with("https://"); },
    "an http or https address"};
constexpr Rule MailAddress{[](std::string_view text) { return text.find('@') != text.npos; }, "a mail address"};
constexpr Rule CipherSecret{[](std::string_view text) { return text.size() == 32; }, "a text of 32 ASCII characters"};
// The field stays a text, so the file must quote it: a bare `app_id = 5` is no TOML string and is
// refused in Apply.
constexpr Rule Number{[](std::string_view text) { return TryParseInt(text).has_value(); }, "a number in quotes"};
constexpr Rule HexKey{
    [](std::string_view text) { return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos; },
    "a text of 32 lower-case hexadecimal characters"};
constexpr Rule AnyText{[](std::string_view) { return true; }, "a text"};

struct Entry {
    std::string_view name;
    std::string Settings::* field;
    Rule rule;
};

// The names are full dotted paths: `domain1` under `[servers]` is found as "servers.domain1". A
// setting without a row here is refused as unknown.
constexpr Entry Entries[] = {
    {"servers.domain1", &Settings::domainServer1, BaseAddress},
    {"servers.domain2", &Settings::domainServer2, BaseAddress},
    {"servers.application", &Settings::applicationServer, BaseAddress},
    {"servers.html", &Settings::applicationServerHtml, BaseAddress},
    {"servers.resource", &Settings::resourceServer, BaseAddress},
    {"support.mail", &Settings::supportMail, MailAddress},
    {"support.social_page", &Settings::socialPage, WebAddress},
    {"fonts.regular", &Settings::regularFont, AnyText},
    {"fonts.bold", &Settings::boldFont, AnyText},
    {"fonts.icons", &Settings::iconFont, AnyText},
    {"cipher.key", &Settings::cipherKey, CipherSecret},
    {"cipher.iv", &Settings::cipherIV, CipherSecret},
    {"store.public_key", &Settings::storePublicKey, AnyText},
    {"tracking.app_id", &Settings::trackingAppId, Number},
    {"tracking.app_key", &Settings::trackingAppKey, HexKey},
};

// Messages name the setting and never its value, which may be a key.
void Apply(Settings& settings, const std::string& file, const toml::table& table, const std::string& prefix) {
    // toml++ keeps a table sorted by key, so of several faults the one reported need not be the
    // first in the file.
    for (const auto& [key, node] : table) {
        const std::string name = prefix + std::string(key.str());
        if (node.is_table()) {
            Apply(settings, file, *node.as_table(), name + ".");
            continue;
        }
        const auto line = node.source().begin.line;
        const auto entry = std::ranges::find(Entries, name, &Entry::name);
        if (entry == std::end(Entries)) Throw("{}:{}: there is no setting {}", file, line, name);
        // Empty when the node is not a string, so a number or an array gets the same message as a
        // refused text.
        const auto value = node.value<std::string>();
        if (!value || !entry->rule.accepts(*value))
            Throw("{}:{}: {} must be {}", file, line, name, entry->rule.expectation);
        settings.*entry->field = *value;
    }
}

}  // namespace

Settings::Settings(const std::string& server)
    : domainServer1(server),
      domainServer2(server),
      applicationServer(server),
      applicationServerHtml(server),
      resourceServer(server) {}

Settings::Settings() : Settings(fmt::format("http://127.0.0.1:{}/", LocalPort)) {}

Settings Settings::Load(const std::filesystem::path& file) {
    const auto text = TryReadFile(file);
    if (!text) Throw("cannot read the settings file {}", file.string());
    Settings settings;
    try {
        // The parser is given only the text, so its errors lack the file's name, which is added
        // below. Apply puts the name in its messages itself.
        Apply(settings, file.string(), toml::parse(*text), "");
    } catch (const toml::parse_error& error) {
        Throw("{}:{}: {}", file.string(), error.source().begin.line, error.description());
    }
    return settings;
}

}  // namespace Orvane::Platform
