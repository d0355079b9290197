#pragma once

#include "data/LookSource.h"
#include "data/Skin.h"
#include "engine/AnimationPlayer.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

#include <vector>

namespace Game {

// Dresses a runner or a display copy of a character in one of its looks: look 0 is the mystery look
// (the locked character, with its lock shown), look j + 1 is skin slot j.
class VisualChanger : public Engine::Component, public LookSource {
public:
	// The character's looks; element 0 is the mystery look.
	std::vector<Skin> skins;
	// Renderers of the body parts; any of them may be absent.
	Engine::Handle<Engine::SpriteRenderer> bodyTop;
	Engine::Handle<Engine::SpriteRenderer> hair;
	Engine::Handle<Engine::SpriteRenderer> eyes;
	Engine::Handle<Engine::SpriteRenderer> nose;
	Engine::Handle<Engine::SpriteRenderer> bodyDown;
	Engine::Handle<Engine::SpriteRenderer> tail;
	// The lock shown over the mystery look.
	Engine::Handle<Engine::Object> skinLock;
	// The object's animation player, taken when it wakes.
	Engine::Handle<Engine::AnimationPlayer> anim;

	// Shows look skinId (isUI has no effect); a look out of range changes nothing.
	void ChangeSkin(int skinId, bool isUI);
	// The mystery look's lock and its "Mystery_Idle" clip.
	void EnableMysteryVisual();
	// How many looks the character has.
	int LookCount() const override { return static_cast<int>(skins.size()); }
	// Shows look skinId.
	void ShowLook(int skinId) override { ChangeSkin(skinId, false); }

protected:
	void Awake() override;
};

}  // namespace Game
