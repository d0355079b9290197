#include "platform/web/WebTextInput.h"

#include <emscripten.h>

namespace {

// The page's side is JavaScript, which the C++ formatter would take apart.
// clang-format off
EM_JS(void, orbit_text_open, (double left, double top, double width, double height, const char *text, int numeric), {
	Module.orbitTextEntry.open(left, top, width, height, UTF8ToString(text), numeric !== 0);
});

EM_JS(void, orbit_text_follow, (double left, double top, double width, double height, const char *text), {
	Module.orbitTextEntry.follow(left, top, width, height, UTF8ToString(text));
});

EM_JS(void, orbit_text_close, (), { Module.orbitTextEntry.close(); });

EM_JS(void, orbit_text_focus_now, (double left, double top), { Module.orbitTextEntry.focusNow(left, top); });

// Writes what was typed (composition 0) or the composition (1) into out, at most size - 1 bytes and
// whole characters (what does not fit stays for the next call); -1 when there is nothing (for the
// composition: when it did not change).
EM_JS(int, orbit_text_take, (int composition, char *out, int size), {
	const entry = Module.orbitTextEntry;
	const text = composition ? entry.takeComposition() : entry.takeTyped(size - 1);
	if (text === null || (!composition && text.length === 0))
		return -1;
	return stringToUTF8(text, out, size);
});
// clang-format on

// Takes a string from the page.
bool TakeString(int composition, std::string &out)
{
	char buffer[1024];
	const int length = orbit_text_take(composition, buffer, static_cast<int>(sizeof buffer));
	if (length < 0)
		return false;
	out.assign(buffer, static_cast<std::size_t>(length));
	return true;
}

}  // namespace

namespace Platform {

WebTextInput::WebTextInput(ToPage toPage) : toPage(std::move(toPage)) {}

void WebTextInput::Open(const Engine::Rect &screenRect, const std::string &text, Kind kind)
{
	const Engine::Rect r = toPage(screenRect);
	orbit_text_open(r.x, r.y, r.width, r.height, text.c_str(), kind == Kind::Number ? 1 : 0);
	open = true;
	focusedEarly = false;
}

void WebTextInput::Follow(const Engine::Rect &screenRect, const std::string &text)
{
	const Engine::Rect r = toPage(screenRect);
	orbit_text_follow(r.x, r.y, r.width, r.height, text.c_str());
}

void WebTextInput::Close()
{
	orbit_text_close();
	open = false;
	focusedEarly = false;
}

void WebTextInput::FocusNow(Engine::Vec2 screenPoint)
{
	const Engine::Rect r = toPage({screenPoint.x, screenPoint.y, 0, 0});
	orbit_text_focus_now(r.x, r.y);
	focusedEarly = !open;
}

void WebTextInput::SettleFocus()
{
	if (focusedEarly && !open)
		orbit_text_close();
	focusedEarly = false;
}

std::string WebTextInput::TakeTyped()
{
	std::string typed, more;
	while (TakeString(0, more))
		typed += more;
	return typed;
}

bool WebTextInput::TakeComposition(std::string &composing)
{
	return TakeString(1, composing);
}

}  // namespace Platform
