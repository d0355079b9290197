/*
 * Shows a localized notice and, when closeAfterSeconds is above 0, starts a routine that closes it
 * after that wait.
 */
#include "ui/PopUpNotifyWindow.h"

#include "engine/ui/Text.h"
#include "services/LocalizationSystem.h"

namespace Game {

void PopUpNotifyWindow::Init(const std::string &key)
{
	// The key is stored rather than its translation, so Repaint can look the text up again.
	notifyTxt = key;
	Repaint();
}

void PopUpNotifyWindow::Repaint()
{
	if (Engine::Text *label = notifyLabel.Get())
		label->text = LocalizationSystem::Localize(notifyTxt);
	if (closeAfterSeconds > 0)
		StartRoutine(CloseLater());
}

Engine::Routine PopUpNotifyWindow::CloseLater()
{
	co_await Engine::WaitSeconds(closeAfterSeconds);
	Close();
}

void PopUpNotifyWindow::Back()
{
	Close();
}

}  // namespace Game
