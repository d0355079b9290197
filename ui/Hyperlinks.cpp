/*
 * Asks the text on the same object which link lies under the click and passes it to LinkOpener; an
 * empty answer opens nothing.
 */
#include "ui/Hyperlinks.h"

#include "engine/Object.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "services/LinkOpener.h"

namespace Game {

void Hyperlinks::OnPointerClick(const Engine::PointerEvent &event)
{
	const Engine::Text *text = GetObject().GetComponent<Engine::Text>();
	if (!text)
		return;
	const std::string link = text->LinkAt(event.position);
	if (!link.empty())
		LinkOpener::Open(link);
}

}  // namespace Game
