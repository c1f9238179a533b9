// Brings one scenario into memory: its script, and every picture and sound that its manifest names.
#pragma once

#include "core/scene/scene_base.h"
#include "engine/widgets/widgets.h"

namespace Orvane::View::Adv {

struct AdvManifestEntry;

class AdvDataLoad : public std::enable_shared_from_this<AdvDataLoad> {
public:
    using SpriteDic = std::map<std::string, Shared<Sprite>>;

    // The loads run on the owner, and end with it.
    explicit AdvDataLoad(Ref<Component> owner) : _belong(std::move(owner)) {}

    // Ends when everything is there. A failure shows its dialog, and the wait goes on.
    Routine StartDataLoad(int scriptNo);
    const std::string& Script() const { return _advScript; }
    // The screen whose start waits for this load: the frames of the manifest's walk are counted on it.
    void HoldStartOf(Ref<Core::SceneBase> scene) { _heldScene = std::move(scene); }

    // Bodies and faces; backgrounds and stills; window frames and their tails.
    SpriteDic charaSpriteDic, bgSpriteDic, uiSpriteDic;
    Shared<Sprite> emotionTexture, effectTexture;

private:
    Routine LoadScript(std::string bundle, std::string asset);
    // After the sheets that every story uses, which `common` loads.
    Routine LoadSpriteFromScriptData(std::string dataStr, RoutineHandle common);
    Routine LoadSpriteFromScriptDataCommon();
    Routine LoadBuiltInPictures();
    Routine LoadEntry(const AdvManifestEntry& entry);

    Ref<Component> _belong;
    Ref<Core::SceneBase> _heldScene;
    RoutineHandle _builtIn;
    std::string _advScript;
    bool _isLoadEnd = false;
};

}  // namespace Orvane::View::Adv
