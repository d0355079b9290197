#include "engine/ui/InputField.h"

#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace Engine {

void InputField::SetText(const std::string &value)
{
	const std::string before = text;
	SetTextWithoutNotify(value);
	if (text != before)
		onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(const std::string &value)
{
	text = value;
	if (characterLimit > 0 && Utf8::Length(text) > static_cast<std::size_t>(characterLimit)) {
		std::size_t i = 0, len = 0;
		for (int n = 0; n < characterLimit; ++n, i += len)
			Utf8::Decode(text, i, len);
		text.resize(i);
	}
	Show();
}

void InputField::Show()
{
	if (Text *shown = textComponent.Get())
		shown->text = text;
}

void InputField::ActivateInputField()
{
	if (IsInteractable())
		GetWorld().GetEventSystem().SetFocused(this);
}

void InputField::DeactivateInputField()
{
	if (focused && GetWorld().GetEventSystem().Focused() == this)
		GetWorld().GetEventSystem().SetFocused(nullptr);
	else if (focused)
		EndEdit();
}

void InputField::EndEdit()
{
	focused = false;
	onEndEdit.Invoke(text);
}

void InputField::OnDisable()
{
	Selectable::OnDisable();
	if (focused)
		DeactivateInputField();
}

bool InputField::Accepts(const std::string &current, std::uint32_t cp) const
{
	if (cp < 0x20 || cp == 0x7F)
		return false;
	if (characterLimit > 0 && Utf8::Length(current) >= static_cast<std::size_t>(characterLimit))
		return false;
	const bool digit = cp >= '0' && cp <= '9';
	const bool sign = (cp == '-' || cp == '+') && current.empty();
	switch (contentType) {
	case ContentType::IntegerNumber: return digit || sign;
	case ContentType::DecimalNumber: return digit || sign || (cp == '.' && current.find('.') == std::string::npos);
	case ContentType::Standard: break;
	}
	return true;
}

void InputField::ReceiveTyped(const std::string &typed)
{
	if (!focused)
		return;
	const std::string before = text;
	for (std::size_t i = 0, len = 0; i < typed.size(); i += len) {
		const std::uint32_t cp = Utf8::Decode(typed, i, len);
		if (cp == '\b') {
			Utf8::PopBack(text);
		} else if (cp == '\n' || cp == '\r') {
			if (text != before) {
				Show();
				onValueChanged.Invoke(text);
			}
			DeactivateInputField();
			return;
		} else if (Accepts(text, cp)) {
			text.append(typed, i, len);
		}
	}
	if (text != before) {
		Show();
		onValueChanged.Invoke(text);
	}
}

}  // namespace Engine
