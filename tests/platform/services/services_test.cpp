/*
 * Runs the stores, settings, folders, launch links, address opener and sound device against real
 * files, processes and environment variables. The fixture gives each test a temporary folder,
 * under which stores, settings and substitute programs are written, and its destructor puts back
 * the environment variables changed through it. Persistence is checked by opening a second object
 * on the same folder, so that nothing is answered from the first one's memory. Steps that end the
 * process, or need one with nothing loaded yet, run inside death tests and report through a signal
 * or an exit code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "base/files.h"
#include "platform/device/device.h"
#include "platform/opener/address_opener.h"
#include "platform/settings/settings.h"
#include "platform/sound/sound_device.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"

namespace Orvane::Platform {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using namespace testing;
using Value = Preferences::Value;
using Place = ProtectedStorage::Place;

// The matcher calls what it is given, so tests pass a lambda rather than a result. "hush" is the
// secret planted in the stores and settings below; a message that repeats it fails the match.
auto FailsWithOneLine(const std::string& part) {
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(part), Not(HasSubstr("\n")), Not(HasSubstr("hush"))));
}

class PlatformServices : public Test {
protected:
    ~PlatformServices() override {
        // An empty optional means the variable did not exist before, so it is removed rather than
        // left behind as an empty one.
        for (const auto& [name, value] : _oldEnvironment) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    void SetEnvironment(const char* name, const std::string& value) {
        const char* old = getenv(name);
        // The old value is copied before setenv can replace it, and emplace leaves an existing
        // entry alone, so a second change through the same pointer still restores the first value.
        // The keys are the pointers themselves: names must outlive the fixture, as literals do.
        _oldEnvironment.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    TemporaryFolder _temporary;
    // Initialised from _temporary, so it has to stay declared after it.
    const fs::path _folder = _temporary.Path();

private:
    std::map<const char*, std::optional<std::string>> _oldEnvironment;
};

TEST_F(PlatformServices, PreferencesKeepTheirKindsThroughAKill) {
    // The s suffix keeps the zero byte and what follows it; a store that passed keys or values on
    // as C strings would cut them there, and one that pasted them into SQL would trip over the
    // quote.
    const std::string awkward = "'); DROP TABLE preferences; --\0あ"s;
    const auto writeAndDie = [&] {
        Preferences preferences(_folder);
        preferences.Set("wiped", 1);
        preferences.DeleteAll();
        preferences.Set("int", "replaced");
        // The same key goes from a text to a number, so the later kind must replace the earlier
        // one along with the value. "007" below must likewise come back as a text, not as 7.
        preferences.Set("int", -7);
        preferences.Set("float", 2.0f);
        preferences.Set("text", "007");
        preferences.Set(awkward, awkward);
        preferences.Set("deleted", 1);
        preferences.Delete("deleted");
        // SIGKILL cannot be caught: no destructor runs and Flush was not called, so only what Set
        // and Delete had already handed to the system can be found afterwards.
        raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), KilledBySignal(SIGKILL), "");

    const Preferences preferences(_folder);
    EXPECT_THAT(preferences.Find("int"), Pointee(Value(-7)));
    EXPECT_THAT(preferences.Find("float"), Pointee(Value(2.0f)));
    EXPECT_THAT(preferences.Find("text"), Pointee(Value("007")));
    EXPECT_THAT(preferences.Find(awkward), Pointee(Value(awkward)));
    EXPECT_FALSE(preferences.Find("wiped") || preferences.Find("deleted"));
}

TEST_F(PlatformServices, NothingIsStoredAfterTheCutOff) {
    Preferences preferences(_folder);
    ProtectedStorage secrets(_folder, Place::File);
    preferences.Set("key", 1);
    secrets.Set("key", "before");
    preferences.CutOff();
    secrets.CutOff();
    // After the cut-off a Set still changes what this object answers, 2, while the file keeps 1;
    // an explicit Flush must not carry the new value over either.
    preferences.Set("key", 2);
    preferences.Flush();
    secrets.Set("key", "after");

    EXPECT_THAT(preferences.Find("key"), Pointee(Value(2)));
    EXPECT_THAT(Preferences(_folder).Find("key"), Pointee(Value(1)));
    EXPECT_EQ(ProtectedStorage(_folder, Place::File).Get("key"), "before");
}

TEST_F(PlatformServices, WithoutAKeyringSecretsGoToAnOwnerOnlyFile) {
    // The bus address names a socket that does not exist, so the keyring cannot be reached and the
    // file has to serve.
    SetEnvironment("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (_folder / "no-bus").string());
    ProtectedStorage(_folder / "a", Place::KeyringOrFile).Set("key", "hush");
    EXPECT_EQ(fs::status(_folder / "a/secrets.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ProtectedStorage(_folder / "a", Place::KeyringOrFile).Get("key"), "hush");
    EXPECT_EQ(ProtectedStorage(_folder / "b", Place::KeyringOrFile).Get("key"), std::nullopt);

    // An account that is in the keyring must not be swapped for an empty file.
    WriteFile(_folder / "c/keyring-item", "some-id");
    // With the same dead bus as above, the keyring-item file alone turns the fallback into an
    // exception from the constructor.
    EXPECT_THAT([&] { ProtectedStorage(_folder / "c", Place::KeyringOrFile); }, FailsWithOneLine("keyring"));
}

// The kernel lists each file mapped into this process here, so a shared library shows up by name
// once it has been loaded.
bool IsMapped(std::string_view library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
}

// In a process of its own each, since a library once loaded stays.
TEST_F(PlatformServices, TheKeyringsLibraryIsLoadedOnlyWhereASessionBusMayBe) {
    // This style starts the test binary anew for each EXPECT_EXIT instead of only forking, so the
    // child does not inherit libraries that earlier tests loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto store = [&](bool hasBus) {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // A session bus may also be found through this folder, and a program on the PATH could
        // start one, so both ways are closed. The child exits afterwards, so plain setenv needs no
        // restoring.
        unsetenv("XDG_RUNTIME_DIR");
        setenv("PATH", (_folder / "no-programs").c_str(), 1);
        if (hasBus) setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (_folder / "no-bus").string()).c_str(), 1);
        ProtectedStorage(_folder / "a", Place::KeyringOrFile).Set("key", "hush");
        const bool isInTheFile = ProtectedStorage(_folder / "a", Place::File).Get("key") == "hush";
        // The exit code is all that the parent sees, so it joins both results: the secret reached
        // the file in either case, and the library is mapped exactly when a bus address was given,
        // even though nobody answers there.
        std::exit(isInTheFile && IsMapped("libsecret") == hasBus ? 0 : 1);
    };
    EXPECT_EXIT(store(false), ExitedWithCode(0), "");
    EXPECT_EXIT(store(true), ExitedWithCode(0), "");
}

TEST_F(PlatformServices, DamagedStoresAndImpossibleFoldersEndInOneLine) {
    WriteFile(_folder / "preferences.sqlite", std::string(2000, 'x'));
    // The JSON breaks off inside the secret, so an error that quoted the damaged text would be
    // caught by the matcher. Below, secrets.json serves as a plain file under which no folder can
    // be made.
    WriteFile(_folder / "secrets.json", R"({"key":"hush)");
    EXPECT_THAT([&] { Preferences{_folder}; }, FailsWithOneLine("preferences.sqlite"));
    EXPECT_THAT([&] { ProtectedStorage(_folder, Place::File); }, FailsWithOneLine("damaged"));
    EXPECT_THAT([&] { Folders::Under(_folder / "secrets.json/data"); }, FailsWithOneLine("cannot create the folder"));
}

TEST_F(PlatformServices, DefaultFoldersFollowXdgAndIgnoreRelativePaths) {
    SetEnvironment("HOME", _folder / "home");
    SetEnvironment("XDG_DATA_HOME", _folder / "data");
    // The XDG rules count only absolute paths, so the cache falls back to .cache under HOME.
    // Neither folder exists yet; Default has to create both.
    SetEnvironment("XDG_CACHE_HOME", "relative");
    const Folders folders = Folders::Default();
    EXPECT_EQ(folders.data, _folder / "data/orvane");
    EXPECT_EQ(folders.cache, _folder / "home/.cache/orvane");
    EXPECT_TRUE(fs::is_directory(folders.data) && fs::is_directory(folders.cache));
}

TEST_F(PlatformServices, SettingsReplaceOnlyWhatTheyNameAndExplainTheirFaults) {
    const fs::path file = _folder / "settings.toml";
    const auto load = [&] { return Settings::Load(file); };
    EXPECT_THAT(load, FailsWithOneLine("cannot read the settings file"));

    WriteFile(file, "[servers]\ndomain2 = 'https://example.com/lookup/'");
    // The file names only the second server, so the first keeps its built-in address.
    EXPECT_EQ(load().domainServer1, "http://127.0.0.1:8737/");
    EXPECT_EQ(load().domainServer2, "https://example.com/lookup/");

    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"[servers", "settings.toml:1:"},
             {"\n[servers]\nhtlm = 'http://a/'", "settings.toml:3: there is no setting servers.htlm"},
             {"servers.html = 'file:///etc/'", "servers.html must be an http"},
             {"servers.html = 'http://a'", "servers.html must be an http"},
             {"store.public_key = 5", "store.public_key must be a text"},
             {"cipher.key = 'hush'", "cipher.key must be a text of 32"},
         }) {
        WriteFile(file, text);
        EXPECT_THAT(load, FailsWithOneLine(message));
    }
}

TEST_F(PlatformServices, LaunchParametersAreDecoded) {
    // The percent bytes are the UTF-8 of あ and the plus is a space, giving "あ b". Broken escapes
    // stay as written, a name without "=" is present but empty, and what follows "#" no longer
    // belongs to the parameters.
    const Device device{.launchLink = "orvane://code?xid=1&id=%E3%81%82+b&odd=%zz%4&flag#param=no"};
    EXPECT_EQ(device.LaunchParameter("id"), "あ b");
    EXPECT_EQ(device.LaunchParameter("odd"), "%zz%4");
    EXPECT_EQ(device.LaunchParameter("flag"), "");
    EXPECT_EQ(device.LaunchParameter("param"), std::nullopt);
}

TEST_F(PlatformServices, OnlyWebAndMailAddressesAreOpened) {
    RecordingOpener opener;
    // "--help" would reach a program as an option, and the last two hide a web address behind a
    // space or carry a line break. Schemes are matched without regard to case, so HTTPS passes
    // below.
    for (const char* bad : {"", "file:///etc/passwd", "javascript:x", "--help", " http://a/", "http://a/\nb"})
        EXPECT_FALSE(opener.Open(bad)) << bad;
    for (const char* good : {"http://a/", "HTTPS://a/", "mailto:a@b"}) EXPECT_TRUE(opener.Open(good));
    EXPECT_THAT(opener.Opened(), SizeIs(3));
}

TEST_F(PlatformServices, TheDesktopGetsTheAddressAsOneUntouchedArgument) {
    const std::string address = "http://a/?$(echo x); b 'c'";
    SetEnvironment("PATH", _folder);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DesktopOpener().Open(address));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("Nothing here opens web pages or mail"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;

    // The script writes its argument count and first argument beside itself. Had a shell split or
    // expanded the address, the result would differ from "1|" and the address.
    WriteFile(_folder / "xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.got\"", fs::perms::owner_all);
    ASSERT_TRUE(DesktopOpener().Open(address));
    const auto got = [&] { return TryReadFile(_folder / "xdg-open.got").value_or(""); };
    // Open does not wait for the program to finish, so the result is polled for, at most 2000
    // times 10 ms or 20 seconds.
    for (int wait = 0; wait < 2000 && got().empty(); ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(got(), "1|" + address);
}

// xdg-open may start and then find nothing to open the address with; only its exit status says so.
TEST_F(PlatformServices, TheDesktopReportsEachAddressThatNothingOpened) {
    SetEnvironment("PATH", _folder);
    testing::internal::CaptureStderr();
    DesktopOpener opener;
    EXPECT_FALSE(opener.Open("http://a/missing"));
    EXPECT_THAT(opener.TakeFailures(), ElementsAre("http://a/missing"));

    WriteFile(_folder / "xdg-open", "#!/bin/sh\ncase \"$1\" in *fails*) exit 3;; esac\n", fs::perms::owner_all);
    // Both calls return true because the program started; the exit status 3 of the second arrives
    // later, through TakeFailures.
    EXPECT_TRUE(opener.Open("http://a/opens"));
    EXPECT_TRUE(opener.Open("mailto:a@b?subject=fails"));
    std::vector<std::string> failed;
    for (int wait = 0; wait < 2000 && failed.empty(); ++wait) {
        std::this_thread::sleep_for(10ms);
        failed = opener.TakeFailures();
    }
    // Leaves time for a wrong, late report about the address that did open; the second
    // TakeFailures would then not be empty.
    std::this_thread::sleep_for(100ms);
    EXPECT_THAT(failed, ElementsAre("mailto:a@b?subject=fails"));
    EXPECT_THAT(opener.TakeFailures(), IsEmpty()) << "each failure is given once";
    testing::internal::GetCapturedStderr();
}

// Without a speaker the sound libraries would tell the terminal of each way they tried; the game says one line.
TEST_F(PlatformServices, OpeningTheSoundDeviceSaysAtMostOneLine) {
    testing::internal::CaptureStderr();
    const auto device = OpenSoundDevice();
    const std::string said = testing::internal::GetCapturedStderr();
    // Together with the next check this means silence when there is sound, and exactly one line
    // when there is none.
    EXPECT_LE(std::ranges::count(said, '\n'), device->IsAudible() ? 0 : 1) << said;
    if (!device->IsAudible()) EXPECT_THAT(said, HasSubstr("the game will be silent"));
}

}  // namespace
}  // namespace Orvane::Platform
