#pragma once

#include "common/SceneSingleton.h"
#include "engine/Handle.h"
#include "engine/Template.h"

#include <optional>
#include <vector>

namespace Game {

class UiManager;
class Window;

// Opens window copies from templates under the main canvas, keeps the list of unforced windows
// (the open one first, then the templates waiting their turn) and closes them. Lives across scene changes.
class WindowManager : public SceneSingleton<WindowManager> {
public:
	// One entry of the window list: the open copy at the head, a waiting template after it.
	struct Entry {
		// The open copy (empty for a waiting template).
		Engine::Handle<Window> window;
		// The template the copy was made from, or the waiting template.
		Engine::TemplateRef templ;
	};

	// The interface manager, taken from its instance at initialisation.
	Engine::Handle<UiManager> ui;
	// The window list: the head is the window open through the list, later entries wait.
	std::vector<Entry> stack;

	// Opens a copy of the template and returns it; null when the template waits or is missing;
	// for a unique template already in the list, the listed copy.
	Window *Open(const Engine::TemplateRef &window, bool forced, bool animate);
	// Closes and destroys a window; the next waiting template, if any, opens in its place.
	void Close(Window &window);
	// Closes the open copy of the list, drops the waiting templates and empties the list.
	void CloseAll();
	// The last entry of the window list, or nothing when it is empty.
	std::optional<Entry> LastOpened();

protected:
	// Takes the interface manager and marks the manager to survive scene changes.
	void Init() override;

private:
	Window *MakeCopy(const Engine::TemplateRef &window, bool animate);
	void PlayOpeningAnimation(Window &copy);
	void DropDeadHead();
};

}  // namespace Game
