/*
 * Checks the small services that the rest of the client leans on: singletons, stored preferences,
 * the game clock and the cipher settings. Each test starts a Runtime or an Engine of its own, and
 * the services keep their state in it, so no test sees what another has left. Scene changes and
 * the clock advance only as the engine is stepped, which makes the expected seconds exact.
 */
#include <gtest/gtest.h>

#include "config/application/application_config.h"
#include "engine/engine.h"
#include "foundation/aes.h"
#include "foundation/preference_store.h"
#include "foundation/singleton.h"
#include "foundation/time_util.h"
#include "platform/settings/settings.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"

namespace Orvane::Halvery {
namespace {

struct Holder : Singleton<Holder> {
    int value = 0;
};

struct Manager : SingletonComponent<Manager> {
    // While it is still being created, the component must already be the one that CreateInstance
    // gives out, and not cause a second one.
    void OnCreate() override { foundItself = CreateInstance() == Ref(this); }
    void OnDestroy() override {
        if (whenDestroyed) whenDestroyed();
    }

    bool foundItself = false;
    std::function<void()> whenDestroyed;
};

// Replaces the current scene, by default with an empty one. Loading goes on only while frames run,
// hence the stepping until it is done.
void SwitchScene(Engine& engine, Template build = [](Node&) {}) {
    const auto load = Scenes::Load("Next", std::move(build), SceneMode::Single);
    while (!load->IsDone()) engine.Step();
}

TEST(Singleton, LivesFromCreateToDestroyAndBelongsToOneClient) {
    const Runtime runtime;
    EXPECT_TRUE(Holder::IsInstanceNull());
    Holder::CreateInstance()->value = 1;
    EXPECT_EQ(Holder::CreateInstance()->value, 1);
    {
        // A second runtime starts without the holder made in the first, and after it ends the
        // first runtime is current again.
        const Runtime other;
        EXPECT_FALSE(Holder::Instance());
    }
    Holder::DestroyInstance();
    EXPECT_FALSE(Holder::Instance());
    EXPECT_EQ(Holder::CreateInstance()->value, 0);
}

TEST(Singleton, AComponentFoundInASceneDiesWithItAndACreatedOneSurvives) {
    Engine engine;
    // The component is part of the scene here, so CreateInstance finds it on the node "Own"
    // instead of making one, and the next scene change destroys it.
    SwitchScene(engine, [](Node& root) { root.AddChild("Own").With<Manager>(); });
    EXPECT_EQ(Manager::CreateInstance()->GetNode().Name(), "Own");
    SwitchScene(engine);
    EXPECT_FALSE(Manager::Instance());

    const Ref<Manager> created = Manager::CreateInstance();
    SwitchScene(engine);
    EXPECT_EQ(created->GetNode().Name(), "Manager");
    EXPECT_TRUE(created->foundItself);
    EXPECT_TRUE(Manager::Instance() == created);
}

TEST(Singleton, NoComponentIsGivenOutOnceTheApplicationQuits) {
    // Stays empty if OnDestroy never runs. The comparison with false at the end therefore proves
    // both that the hook ran and that neither call gave out an instance.
    std::optional<bool> wasGivenOut;
    {
        Engine engine;
        Manager::CreateInstance()->whenDestroyed = [&] {
            wasGivenOut = Manager::Instance() || Manager::CreateInstance();
        };
    }
    EXPECT_EQ(wasGivenOut, false);
}

TEST(PreferenceStore, KindsStayApartAndDeleteAllTakesTheCipherPair) {
    const Runtime runtime;
    Runtime::State<Platform::Preferences>();
    auto& secrets = Runtime::State<Platform::ProtectedStorage>();

    PreferenceStore::SetLong("key", INT64_MIN);
    EXPECT_EQ(PreferenceStore::GetLong("key", 1), INT64_MIN);
    EXPECT_EQ(PreferenceStore::GetInt("key", 3), 3);
    EXPECT_EQ(PreferenceStore::GetFloat("missing", 0.5f), 0.5f);
    // Text counts as a long only if all of it is a number, spaces around it aside. The last entry
    // is one more than INT64_MAX, so the default -1 comes back.
    for (const auto& [text, value] : {std::pair{" 42 ", 42}, {"12abc", -1}, {"", -1}, {"9223372036854775808", -1}}) {
        PreferenceStore::SetString("key", text);
        EXPECT_EQ(PreferenceStore::GetLong("key", -1), value) << text;
    }

    // The cipher key lies in the protected storage and not among the preferences, and DeleteAll
    // has to clear it there too.
    secrets.Set(PreferenceKey::CryptKey, "old");
    PreferenceStore::DeleteAll();
    EXPECT_FALSE(PreferenceStore::HasKey("key"));
    EXPECT_FALSE(secrets.Get(PreferenceKey::CryptKey));
}

TEST(GameClock, RunsWithTheFramesTheOffsetAndPausesUnlessFrozen) {
    constexpr int64_t Base = 1'735'655'400;
    Engine engine;
    // One second after the epoch, shown nine hours ahead of UTC.
    EXPECT_EQ(TimeUtil::GetNowDateTime().ToString(), "1970-01-01 09:00:01");
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) engine.Step();
        return TimeUtil::GetNowUnixTime() - Base;
    };
    // Some frames pass before the base time is set, so the seconds below must count from that call
    // and not from the engine's start.
    run(7);
    TimeUtil::SetBaseTime(Base);
    // Seconds are rounded down: one frame short of 90 seconds still reads 89.
    EXPECT_EQ(run(90 * Time::FramesPerSecond - 1), 89);
    EXPECT_EQ(run(1), 90);
    TimeUtil::SetTimeOffset(1000);
    TimeUtil::AddBaseTime(-600);
    // 90 seconds run, 1000 of offset and 600 from the base add up to 1690; the negative argument
    // puts the clock forward.
    EXPECT_EQ(run(0), 1690);

    TimeUtil::SetTimeFreeze(Base + 5);
    EXPECT_EQ(run(Time::FramesPerSecond), 5);
    // Both ends of the span belong to it. Below, an empty end leaves the span open, and a third
    // argument stands in for the current time, here frozen at 23:30:05.
    EXPECT_TRUE(TimeUtil::IsTimeOfBetween(Base + 5, Base + 5));
    EXPECT_FALSE(TimeUtil::IsTimeOfBetween("2024-12-31 23:30:06", ""));
    EXPECT_TRUE(TimeUtil::IsTimeOfBetween("2024-12-31 23:30:06", "", "2025-01-01"));
    TimeUtil::SetTimeFreeze(0);
    // The clock ran on beneath the freeze: the second of frames spent frozen is counted now, 1690
    // + 1.
    EXPECT_EQ(run(0), 1691);
}

TEST(ClientSettings, GiveTheFirstCipherPairAndAddresses) {
    const Runtime runtime;
    auto& settings = Runtime::Install<Platform::Settings>(std::make_shared<Platform::Settings>("http://test/"));
    settings.cipherKey = std::string(32, 'd');
    EXPECT_EQ(ApplicationConfig::GetResourceServerURL(), "http://test/");
    // Until a pair is set by hand, AES uses the one from the settings.
    EXPECT_EQ(AES::Encrypt("text"), Cipher::EncryptRJ256(settings.cipherKey, settings.cipherIV, "text"));

    const std::string key(32, 'k'), iv(32, 'v');
    AES::SetSecretKey(key);
    AES::SetSecretIV(iv);
    EXPECT_EQ(AES::Decrypt(Cipher::EncryptRJ256(key, iv, "text")), "text");
}

}  // namespace
}  // namespace Orvane::Halvery
