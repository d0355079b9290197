#pragma once

#include "engine/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace Engine {

class Image;
class Object;
class Text;

// An editable text line. A click (or ActivateInputField) gives it the focus, which opens the platform's
// text entry (EventSystem); while focused it takes the typed text and shows what an input method is
// composing, with a blinking caret at the end, and a text too long for the field scrolls to keep the
// caret in view (shrunk first, down to TextFit's smallest share); Enter, a press elsewhere or losing the
// focus ends the edit and raises onEndEdit with the text. The text is shown through textComponent when
// one is set. Free text takes only characters the world's font draws, so what is typed never shows as
// boxes here or wherever the text is shown later; the others are refused and onRefused names them.
class InputField : public Selectable {
public:
	// What the field accepts: anything the font draws, an integer (digits and a leading sign) or a decimal number.
	enum class ContentType { Standard, IntegerNumber, DecimalNumber };

	// The caret's blink: shown and hidden for this long each, in real seconds; it stays on while typing.
	static constexpr double CaretBlink = 0.53;

	Handle<Text> textComponent;
	ContentType contentType = ContentType::Standard;
	// The longest text in characters; 0 means no limit.
	int characterLimit = 0;
	UiEvent<const std::string &> onValueChanged;
	UiEvent<const std::string &> onEndEdit;
	// Typed characters the font cannot draw, refused (raised once per typed batch that had any).
	UiEvent<const std::string &> onRefused;

	// The field's text.
	const std::string &GetText() const { return text; }
	// Sets the text (cut to the limit) and shows it; value-change listeners hear it.
	void SetText(const std::string &value);
	// Sets the text without telling the listeners.
	void SetTextWithoutNotify(const std::string &value);
	// Whether the field has the focus (is being edited).
	bool IsFocused() const { return focused; }
	// Gives the field the focus.
	void ActivateInputField();
	// Takes the focus away, ending the edit.
	void DeactivateInputField();
	// What the input method is composing (shown after the text until it is committed or given up).
	const std::string &Composition() const { return composition; }
	// Shows what the input method composes now (characters the font cannot draw are left out).
	void SetComposition(const std::string &composing);
	// The caret object (a child of the text; made on the first focus), or null.
	Object *Caret() const;

	void OnPointerClick(const PointerEvent &) override { ActivateInputField(); }

	// Typed text while focused: characters are added, '\b' removes the last character, '\n' ends the edit.
	void ReceiveTyped(const std::string &typed);

protected:
	void OnDisable() override;
	void Update() override;

private:
	friend class EventSystem;
	void EndEdit();
	// Shows the text (and the composition while focused) in textComponent, and places the caret.
	void Show();
	void PlaceCaret();
	bool Accepts(const std::string &current, std::uint32_t codePoint) const;
	bool Draws(std::uint32_t codePoint) const;

	std::string text;
	std::string composition;
	Handle<Image> caret;
	Handle<Image> underline;
	double caretSince = 0;
	bool focused = false;
};

}  // namespace Engine
