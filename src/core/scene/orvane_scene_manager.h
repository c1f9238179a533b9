// Switches screens by name behind the loading overlay, and carries values from one screen to the next.
#pragma once

#include <any>
#include <optional>

#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "foundation/singleton.h"

namespace Orvane::Core {

class SceneBase;

class OrvaneSceneManager : public Halvery::SingletonComponent<OrvaneSceneManager> {
    // A literal is kept, and read, as a string.
    template <class T>
    using Kept = std::conditional_t<std::is_same_v<T, const char*>, std::string, T>;

public:
    // Once the next scene has loaded, a switch settles this long before it shows it.
    static constexpr float SettleSeconds = 0.1f;

    // Unless forced, the tutorial and a due login bonus may lead elsewhere, and the scene that ends may hold the switch
    // up. A name that is not in the scene table only logs a warning.
    void LoadScene(std::string sceneName, bool forceSceneLoad = false);
    // Whether an unforced switch would show that scene: while a lesson holds the game, every other scene leads back
    // to the lesson's own. A screen starts nothing whose scene the player would then not see.
    static bool IsShownWhenAsked(std::string_view sceneName);
    // From LoadScene until the new scene is there.
    bool IsSwitching() const { return _sceneLoadCoroutine.IsRunning(); }

    template <class T>
    void AddSceneArg(const std::string& key, T value) {
        _sceneArgs[key] = Kept<T>(std::move(value));
    }
    // Throws when the value is of another type than the default.
    template <class T>
    Kept<T> GetSceneArg(const std::string& key, T defaultValue) const {
        return IsSceneArg(key) ? std::any_cast<Kept<T>>(_sceneArgs.at(key)) : Kept<T>(std::move(defaultValue));
    }
    template <class T>
    Kept<T> GetSceneArgAndDelete(const std::string& key, T defaultValue) {
        Kept<T> value = GetSceneArg(key, std::move(defaultValue));
        _sceneArgs.erase(key);
        return value;
    }
    bool IsSceneArg(const std::string& key) const { return _sceneArgs.contains(key); }

    std::string GetSceneName() const { return Scenes::ActiveName(); }
    // Before the first switch, the default, or else the active scene, becomes the previous one.
    std::string GetPrevSceneName(std::optional<std::string> defaultSceneName = std::nullopt);
    void SetActiveScene(Ref<SceneBase> scene) { _activeScene = std::move(scene); }

private:
    static std::string Redirect(std::string sceneName);
    Routine SwitchScene(std::string sceneName, bool forceSceneLoad);

    Ref<SceneBase> _activeScene;
    std::optional<std::string> _prevSceneName;
    std::map<std::string, std::any> _sceneArgs;
    RoutineHandle _sceneLoadCoroutine;
};

}  // namespace Orvane::Core
