/*
 * Makes a click on the cell pass its picture and key to the settings window.
 */
#include "shell/FlagButton.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/SettingsWindow.h"

namespace Game {

void FlagButton::Start()
{
	Engine::Button *button = GetObject().GetComponent<Engine::Button>();
	if (!button)
		return;
	// A handle rather than this, so a click after the cell is gone finds null and is ignored.
	Engine::Handle<FlagButton> self(this);
	button->onClick.AddListener([self] {
		FlagButton *cell = self.Get();
		SettingsWindow *settings = SettingsWindow::Instance();
		if (!cell || !settings)
			return;
		const Engine::Image *image = cell->flag.Get();
		settings->ChooseFlag(image ? image->sprite : std::string(), cell->flagKey);
	});
}

}  // namespace Game
