#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

namespace Engine {
class AnimationPlayer;
class RectTransform;
class Text;
class World;
}  // namespace Engine

namespace Game {

// The load screen that covers a scene change: a text and bouncing dots. It lies on a direct child of
// the load-screen copy's root; the first controller of the new scene destroys that root.
class LoadingScreen : public Engine::Component {
public:
	// The animated dots.
	std::vector<Engine::Handle<Engine::RectTransform>> dots;
	// The load screen's text.
	Engine::Handle<Engine::Text> textInformer;
	// Plays "DotsBounce" and "DotsFlash".
	Engine::Handle<Engine::AnimationPlayer> anim;

	// The most recently created load screen (never cleared), or null when it is gone.
	static LoadingScreen *Instance();
	// Plays "DotsBounce" (the arguments are not used).
	void StartDotsAnimation(int bounceCount, float bounceHeight);
	// Stops the dots and plays "DotsFlash".
	void StopDotsAnimation();
	// Shows a text on the load screen.
	void SetText(const std::string &text);
	// Destroys every load-screen copy (the root above each LoadingScreen): the first controller of a
	// new scene calls it, so no load screen from an earlier change stays over the scene.
	static void RemoveAll(Engine::World &world);

protected:
	void Awake() override;
	void OnDestroy() override;
};

}  // namespace Game
