#pragma once

#include "engine/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace Engine {

class Text;

// An editable text line. A click (or ActivateInputField) gives it the focus; while focused it takes the
// typed text; Enter, a press elsewhere or losing the focus ends the edit and raises onEndEdit with the text.
// The text is shown through textComponent when one is set.
class InputField : public Selectable {
public:
	// What the field accepts: anything, an integer (digits and a leading sign) or a decimal number.
	enum class ContentType { Standard, IntegerNumber, DecimalNumber };

	Handle<Text> textComponent;
	ContentType contentType = ContentType::Standard;
	// The longest text in characters; 0 means no limit.
	int characterLimit = 0;
	UiEvent<const std::string &> onValueChanged;
	UiEvent<const std::string &> onEndEdit;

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

	void OnPointerClick(const PointerEvent &) override { ActivateInputField(); }

	// Typed text while focused: characters are added, '\b' removes the last character, '\n' ends the edit.
	void ReceiveTyped(const std::string &typed);

protected:
	void OnDisable() override;

private:
	friend class EventSystem;
	void EndEdit();
	void Show();
	bool Accepts(const std::string &current, std::uint32_t codePoint) const;

	std::string text;
	bool focused = false;
};

}  // namespace Engine
