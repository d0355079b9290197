#pragma once

#include "tests/ui/UiWorld.h"

#include "content/BackFader.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LocalizationSystem.h"
#include "ui/NotifyManager.h"
#include "ui/PopUpNotifyWindow.h"
#include "ui/UiManager.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <string>

// A window that counts its open and close calls.
class CountingWindow : public Game::Window {
public:
	int opened = 0;
	int closed = 0;
	void OnOpen() override { ++opened; }
	void OnClose() override { ++closed; }
};

inline Engine::TemplateRef MakeWindow(const std::string &name, bool unique = false, float scale = 1)
{
	return Engine::MakeTemplate(name, [name, unique, scale](Engine::World &w) -> Engine::Object & {
		Engine::Object &root = w.CreateObject(name);
		root.GetTransform().SetLocalScale({scale, scale, scale});
		root.AddComponent<CountingWindow>().uniqueWindow = unique;
		return root;
	});
}

// An interface world with the window manager and three window templates: two plain, one unique.
struct WindowWorld : ::testing::Test, UiWorld {
	Game::WindowManager &manager = Game::WindowManager::Instance();
	Engine::TemplateRef first = MakeWindow("First");
	Engine::TemplateRef second = MakeWindow("Second");
	Engine::TemplateRef unique = MakeWindow("Unique", true);

	static float Scale(const Game::Window *w) { return w->GetTransform().LocalScale().x; }
	static CountingWindow &Counts(Game::Window *w) { return *static_cast<CountingWindow *>(w); }
	// Windows of a template name alive in the world.
	int Alive(const std::string &name)
	{
		int n = 0;
		for (const auto &o : world.Objects())
			n += o->Name() == name && !o->IsDestroyed() && o->GetComponent<Game::Window>();
		return n;
	}
};
