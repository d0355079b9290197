/*
 * Switches SDL's text input on and off with the edited field and keeps SDL informed of where that
 * field lies, using the conversion given at construction.
 */
#include "platform/sdl/SdlTextInput.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace Platform {

SdlTextInput::SdlTextInput(ToWindow toWindow) : toWindow(std::move(toWindow)) {}

void SdlTextInput::Place(const Engine::Rect &screenRect)
{
	const Engine::Rect r = toWindow(screenRect);
	// SDL takes whole points, so each value is rounded to the nearest.
	SDL_Rect rect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), static_cast<int>(std::lround(r.width)),
		static_cast<int>(std::lround(r.height))};
	SDL_SetTextInputRect(&rect);
}

void SdlTextInput::Open(const Engine::Rect &screenRect, const std::string &, Kind)
{
	// Set before the start, so the input method already knows the place.
	Place(screenRect);
	SDL_StartTextInput();
	open = true;
}

void SdlTextInput::Follow(const Engine::Rect &screenRect, const std::string &)
{
	Place(screenRect);
}

void SdlTextInput::Close()
{
	SDL_StopTextInput();
	open = false;
}

}  // namespace Platform
