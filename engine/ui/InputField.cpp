/*
 * Edits one line of text and mirrors it into a Text component. Typed batches and compositions
 * change the strings first; Show then writes the visible line, and PlaceCaret measures that line
 * to position the caret and the underline. Update repeats only the placing, which makes the caret
 * blink. Focus is requested from the world's EventSystem, and EndEdit closes an edit.
 */
#include "engine/ui/InputField.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Put before the end of a text that scrolled: there is more on the left.
constexpr std::string_view ScrolledMark = "\u2026";
// The caret's and the composition's underline thickness, in reference units.
constexpr float FieldCaretWidth = 5;
constexpr float FieldUnderlineHeight = 4;

// The mark takes no pointer hits, so a press on the caret or the underline still reaches what lies
// below.
Image &MakeFieldMark(World &world, const char *name, Object &parent, Color color)
{
	Object &object = world.CreateObject(name, &parent);
	Image &image = object.AddComponent<Image>();
	image.raycastTarget = false;
	image.color = color;
	return image;
}

}  // namespace

void InputField::SetText(const std::string &value)
{
	const std::string before = text;
	SetTextWithoutNotify(value);
	// Compared after the cut to the limit, so a longer value that is cut back to the old text
	// raises nothing.
	if (text != before)
		onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(const std::string &value)
{
	text = value;
	// The limit counts characters, while resize needs bytes, so the loop adds up the decoded
	// lengths: with a limit of 2, a two-byte character followed by "ab" is cut at byte 3.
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
	Text *shown = textComponent.Get();
	if (!shown)
		return;
	// A field shows what was typed as it stands: no markup, one line.
	shown->richText = false;
	shown->wrap = false;
	std::string line = focused ? text + composition : text;
	if (focused) {
		// Too long even at the smallest size: the end shows, after an ellipsis, so the caret stays in view.
		const TextMetrics &metrics = GetWorld().GetTextMetrics();
		const float room = shown->GetRectTransform().LocalRect().width - FieldCaretWidth;
		const float smallest = static_cast<float>(shown->fontSize) * TextFit::MinShare;
		// Measured at the smallest size the fit may shrink to, so text is cut only when shrinking
		// cannot help.
		if (room > 0 && TextLayout::Lay(line, smallest, false, 0, metrics).Width() > room) {
			std::string tail;
			std::size_t from = 0;
			// Drops one whole character from the front per pass, until the ellipsis and the rest
			// fit or nothing is left. Cutting by decoded length never splits a UTF-8 sequence.
			do {
				std::size_t length = 1;
				Utf8::Decode(line, from, length);
				from += length;
				tail = std::string(ScrolledMark) + line.substr(from);
			} while (from < line.size() && TextLayout::Lay(tail, smallest, false, 0, metrics).Width() > room);
			line = tail;
		}
	}
	shown->text = std::move(line);
	PlaceCaret();
}

Object *InputField::Caret() const
{
	Image *image = caret.Get();
	return image ? &image->GetObject() : nullptr;
}

void InputField::PlaceCaret()
{
	Text *shown = textComponent.Get();
	if (!focused || !shown) {
		if (Image *image = caret.Get())
			image->GetObject().SetActive(false);
		if (Image *image = underline.Get())
			image->GetObject().SetActive(false);
		return;
	}
	World &world = GetWorld();
	// The marks are children of the text, made when first needed and then only switched on and
	// off.
	if (!caret)
		caret = Handle<Image>(&MakeFieldMark(world, "Caret", shown->GetObject(), shown->color));
	if (!underline)
		underline = Handle<Image>(&MakeFieldMark(world, "Composition", shown->GetObject(), shown->color));

	const TextFit &fit = shown->Fitted();
	const TextLayout &layout = fit.layout;
	const Rect box = shown->GetRectTransform().LocalRect();
	const float lineHeight = layout.LineHeight() > 0 ? layout.LineHeight() : world.GetTextMetrics().LineHeight(static_cast<float>(shown->fontSize));
	// An empty text still has its one line, so the caret sits where the first character will.
	const int lines = std::max(1, layout.Lines());
	// The alignment counts row by row, three columns each: 5 gives row 1 (middle) and column 2
	// (right).
	const int row = static_cast<int>(shown->alignment) / 3, column = static_cast<int>(shown->alignment) % 3;
	const float block = static_cast<float>(lines) * lineHeight;
	// y grows upwards here: the middle row puts the top of the block half its height above the
	// box's centre.
	const float top = row == 0 ? box.YMax() : row == 1 ? box.y + (box.height + block) / 2 : box.y + block;
	const std::vector<TextLayout::Glyph> &glyphs = layout.Glyphs();
	const int last = glyphs.empty() ? 0 : glyphs.back().line;
	const float lineLeft = glyphs.empty() ? (column == 0 ? box.x : column == 1 ? box.Center().x : box.XMax()) : layout.LineLeft(last, box, shown->alignment);
	const float end = lineLeft + (glyphs.empty() ? 0 : glyphs.back().right);
	const float middle = top - lineHeight * (static_cast<float>(last) + 0.5f);

	RectTransform &mark = RectTransform::Of(caret->GetObject());
	mark.sizeDelta = {FieldCaretWidth, lineHeight * 0.8f};
	// The caret stands just after the last glyph, but is held inside the right edge when the text
	// fills the box.
	mark.SetAnchoredPosition(Vec2{std::min(end + FieldCaretWidth / 2, box.XMax() - FieldCaretWidth / 2), middle} - box.Center());
	caret->color = shown->color;
	// Counted from the last typing, which restarts the cycle with the caret shown: 0.6 seconds
	// later it is hidden, and from 1.06 it shows again. Unscaled time keeps it blinking when game
	// time is slowed or stopped.
	const bool blinkOn = std::fmod(world.GetTime().unscaledTime - caretSince, 2 * CaretBlink) < CaretBlink;
	caret->GetObject().SetActive(blinkOn);

	// The composing part is underlined: it is not the field's text until the input method commits it.
	const std::size_t composingFrom = shown->text.size() - std::min(composition.size(), shown->text.size());
	// Starting at the end means that without a composing glyph on the last line the width is zero
	// and no underline shows.
	float from = end;
	for (const TextLayout::Glyph &glyph : glyphs)
		if (glyph.offset >= composingFrom && glyph.line == last) {
			from = lineLeft + glyph.left;
			break;
		}
	const bool composing = !composition.empty() && from < end;
	underline->GetObject().SetActive(composing);
	if (composing) {
		RectTransform &bar = RectTransform::Of(underline->GetObject());
		bar.sizeDelta = {end - from, FieldUnderlineHeight};
		bar.SetAnchoredPosition(Vec2{(from + end) / 2, middle - lineHeight * 0.4f} - box.Center());
		underline->color = shown->color;
	}
}

void InputField::Update()
{
	if (focused)
		PlaceCaret();
}

void InputField::ActivateInputField()
{
	if (IsInteractable())
		GetWorld().GetEventSystem().SetFocused(this);
}

void InputField::DeactivateInputField()
{
	// While the event system holds this field, the focus is given up through it; otherwise the
	// edit is ended here.
	if (focused && GetWorld().GetEventSystem().Focused() == this)
		GetWorld().GetEventSystem().SetFocused(nullptr);
	else if (focused)
		EndEdit();
}

void InputField::EndEdit()
{
	// Cleared before Show, so that the line is drawn without the composition and the marks are
	// hidden. Listeners come last and find the field already out of focus.
	focused = false;
	composition.clear();
	Show();
	onEndEdit.Invoke(text);
}

void InputField::OnDisable()
{
	Selectable::OnDisable();
	if (focused)
		DeactivateInputField();
}

bool InputField::Draws(std::uint32_t cp) const
{
	return GetWorld().GetTextMetrics().Draws(cp);
}

bool InputField::Accepts(const std::string &current, std::uint32_t cp) const
{
	if (cp < 0x20 || cp == 0x7F)
		return false;
	// The limit is tested before the content type, so it holds for numbers too.
	if (characterLimit > 0 && Utf8::Length(current) >= static_cast<std::size_t>(characterLimit))
		return false;
	const bool digit = cp >= '0' && cp <= '9';
	// Typed characters go to the end, so a sign can only lead when the text is still empty.
	const bool sign = (cp == '-' || cp == '+') && current.empty();
	switch (contentType) {
	case ContentType::IntegerNumber: return digit || sign;
	case ContentType::DecimalNumber: return digit || sign || (cp == '.' && current.find('.') == std::string::npos);
	case ContentType::Standard: break;
	}
	return Draws(cp);
}

void InputField::SetComposition(const std::string &composing)
{
	std::string drawn;
	for (std::size_t i = 0, len = 0; i < composing.size(); i += len)
		if (const std::uint32_t cp = Utf8::Decode(composing, i, len); cp >= 0x20 && cp != 0x7F && Draws(cp))
			drawn.append(composing, i, len);
	// An unchanged composition leaves the blink cycle alone.
	if (drawn == composition)
		return;
	composition = std::move(drawn);
	caretSince = GetWorld().GetTime().unscaledTime;
	Show();
}

void InputField::ReceiveTyped(const std::string &typed)
{
	if (!focused)
		return;
	// What is typed commits the composition it came from.
	composition.clear();
	caretSince = GetWorld().GetTime().unscaledTime;
	const std::string before = text;
	std::string refused;
	bool ended = false;
	// Enter stops the loop, and whatever follows it in the batch is dropped.
	for (std::size_t i = 0, len = 0; i < typed.size() && !ended; i += len) {
		const std::uint32_t cp = Utf8::Decode(typed, i, len);
		if (cp == '\b')
			Utf8::PopBack(text);
		else if (cp == '\n' || cp == '\r')
			ended = true;
		else if (Accepts(text, cp))
			text.append(typed, i, len);
		else if (contentType == ContentType::Standard && cp >= 0x20 && cp != 0x7F && !Draws(cp))
			refused.append(typed, i, len);
	}
	Show();
	// One notification covers the whole batch; typing a character and deleting it again raises
	// none.
	if (text != before)
		onValueChanged.Invoke(text);
	if (!refused.empty())
		onRefused.Invoke(refused);
	// Ending comes last, so onValueChanged and onRefused are raised before onEndEdit.
	if (ended)
		DeactivateInputField();
}

}  // namespace Engine
