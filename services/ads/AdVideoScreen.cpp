#include "services/ads/AdVideoScreen.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game {

namespace {
// Drawn over every window of the game.
constexpr int TopmostOrder = 1000;
// The night sky dimmed, so that the countdown and the close control stand out on it.
const Engine::Color Screen{0.7f, 0.72f, 0.85f, 1};
const Engine::Color Gold{1.0f, 0.82f, 0.25f, 1};

Engine::Object &Rect(Engine::World &world, Engine::Object &parent, const std::string &name, Engine::Vec2 pos, Engine::Vec2 size)
{
	Engine::Object &object = world.CreateObject(name, &parent);
	Engine::RectTransform &rect = Engine::RectTransform::Of(object);
	rect.SetAnchoredPosition(pos);
	rect.sizeDelta = size;
	return object;
}
}  // namespace

AdVideoScreen &AdVideoScreen::Show(Engine::World &world, int seconds, std::function<void(bool watched)> onClosed)
{
	Engine::Object &root = world.CreateObject("AdVideoScreen");
	root.DontDestroyOnLoad();
	root.AddComponent<Engine::Canvas>().sortingOrder = TopmostOrder;
	Engine::RectTransform::Of(root).Stretch();
	auto &screen = root.AddComponent<AdVideoScreen>();
	screen.seconds = seconds;
	screen.onClosed = std::move(onClosed);

	Engine::Object &back = Rect(world, root, "Video", {0, 0}, {0, 0});
	Engine::RectTransform::Of(back).Stretch();
	auto &picture = back.AddComponent<Engine::Image>();
	picture.sprite = "ad_video_screen";
	picture.color = Screen;
	// The video takes every touch: nothing of the game under it can be pressed.
	picture.raycastTarget = true;

	Engine::Object &label = Rect(world, root, "Countdown", {0, 0}, {600, 300});
	auto &text = label.AddComponent<Engine::Text>();
	text.fontSize = 160;
	text.alignment = Engine::TextAlignment::MiddleCenter;
	text.color = Gold;
	screen.countdown = text;

	// In the safe area's top right corner, clear of a notch.
	Engine::Object &close = Rect(world, root, "CloseButton", {-110, -110}, {140, 140});
	Engine::RectTransform &closeRect = Engine::RectTransform::Of(close);
	closeRect.SetAnchors({1, 1}, {1, 1});
	closeRect.inSafeArea = true;
	closeRect.SetAnchoredPosition({-110, -110});
	auto &cross = close.AddComponent<Engine::Image>();
	cross.sprite = "ad_close";
	cross.raycastTarget = true;
	Engine::Handle<AdVideoScreen> self(screen);
	close.AddComponent<Engine::Button>().onClick.AddPersistentListener([self] {
		if (AdVideoScreen *s = self.Get())
			s->Close();
	});
	close.SetActive(false);
	screen.closeControl = close;
	return screen;
}

void AdVideoScreen::Start()
{
	StartRoutine(Count());
}

Engine::Routine AdVideoScreen::Count()
{
	for (int left = seconds; left > 0; --left) {
		if (Engine::Text *text = countdown.Get())
			text->text = std::to_string(left);
		co_await Engine::WaitRealSeconds(1);
	}
	watched = true;
	if (Engine::Text *text = countdown.Get())
		text->text.clear();
	if (Engine::Object *close = closeControl.Get())
		close->SetActive(true);
}

void AdVideoScreen::Close()
{
	Report(watched);
	GetWorld().Destroy(GetObject());
}

void AdVideoScreen::OnDestroy()
{
	// Ended by the application rather than closed by the player: nothing is paid.
	Report(false);
}

void AdVideoScreen::Report(bool paid)
{
	if (reported)
		return;
	reported = true;
	if (onClosed)
		onClosed(paid);
}

}  // namespace Game
