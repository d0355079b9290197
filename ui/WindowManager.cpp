#include "ui/WindowManager.h"

#include "content/ContentLoader.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "ui/AudioController.h"
#include "ui/UiManager.h"
#include "ui/Window.h"

#include <algorithm>

namespace Game {

void WindowManager::Init()
{
	ui = &UiManager::Instance();
	GetObject().DontDestroyOnLoad();
}

void WindowManager::DropDeadHead()
{
	// The open copy at the head went with its scene (or was destroyed without Close): the templates
	// waiting behind it belong to that scene too, so the list starts over instead of blocking every
	// later unforced open.
	if (!stack.empty() && !stack.front().window) {
		GetWorld().GetLog().Info("Window list cleared: its open window no longer exists");
		stack.clear();
	}
}

Window *WindowManager::MakeCopy(const Engine::TemplateRef &window, bool animate)
{
	UiManager &uiManager = ui ? *ui : UiManager::Instance();
	Engine::Canvas *canvas = uiManager.MainCanvas();
	if (!canvas)
		GetWorld().GetLog().Warning("No interface canvas for the window " + window->Name());
	Engine::Object &root = GetWorld().Instantiate(*window, canvas ? &canvas->GetObject() : nullptr);
	Window *copy = root.GetComponent<Window>();
	if (!copy)
		copy = root.GetComponentInChildren<Window>(true);
	if (!copy) {
		GetWorld().GetLog().Error("The template " + window->Name() + " holds no window");
		GetWorld().Destroy(root);
		return nullptr;
	}
	if (copy->uniqueWindow)
		copy->UniqueWindowTemplate = window;
	if (animate)
		PlayOpeningAnimation(*copy);
	return copy;
}

void WindowManager::PlayOpeningAnimation(Window &copy)
{
	Engine::World &world = GetWorld();
	Engine::Transform &transform = copy.GetTransform();
	// Scale 0 at once (also as a zero-length first step), then 1.1 and back to 1.
	transform.SetLocalScale(Engine::Vec3{0, 0, 0});
	Engine::Sequence::Create(world)
		.Append(Engine::Tween::Scale(world, transform, 0.0f, 0))
		.Append(Engine::Tween::Scale(world, transform, 1.1f, 0.2f))
		.Append(Engine::Tween::Scale(world, transform, 1.0f, 0.1f))
		.SetTarget(transform);
}

Window *WindowManager::Open(const Engine::TemplateRef &window, bool forced, bool animate)
{
	if (!window)
		return nullptr;
	DropDeadHead();
	if (!forced && !stack.empty()) {
		stack.push_back({nullptr, window});
		return nullptr;
	}
	// Only copies of unique templates carry their template, so a match means the template is unique.
	for (const Entry &entry : stack)
		if (Window *open = entry.window.Get(); open && open->UniqueWindowTemplate == window)
			return open;
	Window *copy = MakeCopy(window, animate);
	if (!copy)
		return nullptr;
	if (!forced)
		stack.push_back({copy, window});
	if (AudioController *hub = AudioController::Instance(); hub && copy->openSound)
		hub->PlayOneShot(ContentLoader::Of(GetWorld()).RoleSound("windowOpen"));
	copy->OnOpen();
	return copy;
}

void WindowManager::Close(Window &window)
{
	// A window closed twice in one frame closes once.
	if (window.GetObject().IsDestroyed())
		return;
	auto listed = std::find_if(stack.begin(), stack.end(), [&](const Entry &e) { return e.window.Get() == &window; });
	if (listed != stack.end()) {
		stack.erase(listed);
		while (!stack.empty() && !stack.front().window) {
			Window *next = MakeCopy(stack.front().templ, true);
			if (!next) {
				stack.erase(stack.begin());
				continue;
			}
			stack.front().window = next;
			next->OnOpen();
		}
	}
	window.OnClose();
	GetWorld().Destroy(window.GetObject());
}

void WindowManager::CloseAll()
{
	if (!stack.empty())
		if (Window *open = stack.front().window.Get(); open && !open->GetObject().IsDestroyed()) {
			open->OnClose();
			GetWorld().Destroy(open->GetObject());
		}
	stack.clear();
}

std::optional<WindowManager::Entry> WindowManager::LastOpened()
{
	DropDeadHead();
	if (stack.empty())
		return std::nullopt;
	return stack.back();
}

}  // namespace Game
