/*
 * Turns a frame's pointer and typed input into calls on handlers. Process feeds the focused field
 * first, then ends, starts or moves a press, and last brings the platform's text entry in line
 * with the field. Hits are looked up among the interface's nodes, and among the world's colliders
 * when no node is hit. The press state lasts from PointerWentDown to PointerWentUp and is held in
 * handles, since a callback may destroy what was pressed.
 */
#include "engine/ui/EventSystem.h"

#include "engine/CircleCollider.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

namespace {
bool TakesHits(const UiNode &node, Vec2 point)
{
	return node.graphic && node.graphic->raycastTarget && node.blocksRaycasts && node.Contains(point);
}
}  // namespace

PointerHandler *EventSystem::AsHandler(Component *component)
{
	return component ? dynamic_cast<PointerHandler *>(component) : nullptr;
}

Component *EventSystem::FindHandler(Object *object, bool drag)
{
	// Starts at the object itself and climbs, so a hit on a child without a handler of its own
	// reaches the control around it. Disabled handlers are passed over and the search goes on
	// above them.
	for (Object *o = object; o; o = o->Parent()) {
		for (const auto &c : o->Components()) {
			PointerHandler *handler = AsHandler(c.get());
			if (handler && c->IsActiveAndEnabled() && (drag ? handler->TakesDrag() : handler->TakesPress()))
				return c.get();
		}
	}
	return nullptr;
}

Object *EventSystem::Raycast(Vec2 screenPoint)
{
	const std::vector<UiNode> &nodes = world.GetUi().Nodes();
	// Later nodes draw over earlier ones, so the walk from the back meets the topmost hit first.
	for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
		if (TakesHits(*it, screenPoint))
			return it->object;
	return nullptr;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<Object *> &out)
{
	const std::vector<UiNode> &nodes = world.GetUi().Nodes();
	for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
		if (TakesHits(*it, screenPoint))
			out.push_back(it->object);
}

Object *EventSystem::RaycastWorld(Vec2 screenPoint)
{
	Camera *camera = Camera::Main(world);
	if (!camera)
		return nullptr;
	const Vec2 point = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).XY();
	// The most recently made collider is taken as the one on top.
	const auto &objects = world.Objects();
	for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
		Object &o = **it;
		if (!o.ActiveInHierarchy())
			continue;
		for (const auto &c : o.Components()) {
			auto *collider = dynamic_cast<CircleCollider *>(c.get());
			if (collider && collider->Enabled() && (collider->WorldCenter() - point).Length() <= collider->WorldRadius())
				return &o;
		}
	}
	return nullptr;
}

bool EventSystem::IsPointerOverInterface()
{
	return Raycast(world.GetInput().PointerPosition()) != nullptr;
}

bool EventSystem::IsPointerOverInterface(int fingerId)
{
	for (const Touch &touch : world.GetInput().Touches())
		if (touch.fingerId == fingerId)
			return Raycast(touch.position) != nullptr;
	return false;
}

void EventSystem::SetFocused(InputField *field)
{
	InputField *old = focused.Get();
	if (old == field)
		return;
	// The new focus is stored before the old field's EndEdit runs, so whatever that calls already
	// sees the new field through Focused. A composition still waiting for the old field is dropped
	// with it.
	focused = Handle<InputField>(field);
	pendingComposition.clear();
	compositionDue = false;
	entryFollowDue = false;
	if (field)
		field->focused = true;
	// A field whose flag is already down is not ended a second time.
	if (old && old->focused)
		old->EndEdit();
	const std::shared_ptr<TextInput> entry = textInput.lock();
	if (field) {
		field->Show();
		// Remembers what the entry was opened with, so that FollowFocused can tell when the field
		// has moved or its text has changed.
		entryRect = RectTransform::Of(field->GetObject()).ScreenRect();
		entryText = field->GetText();
		entryOpen = entry != nullptr;
		if (entry)
			entry->Open(entryRect, entryText, field->contentType == InputField::ContentType::Standard ? TextInput::Kind::Text : TextInput::Kind::Number);
	} else if (entryOpen) {
		entryOpen = false;
		if (entry)
			entry->Close();
	}
}

bool EventSystem::FocusesField(Vec2 screenPoint)
{
	// The same search that PointerWentDown makes for a press, but over the interface alone.
	const auto *field = dynamic_cast<InputField *>(FindHandler(Raycast(screenPoint), false));
	return field && field->IsInteractable();
}

void EventSystem::SetTextInput(std::weak_ptr<TextInput> entry)
{
	textInput = std::move(entry);
}

void EventSystem::QueueComposition(std::string composing)
{
	// Only kept here until Process hands it on. The flag marks it as due, not the text, because an
	// empty composition must reach the field too.
	pendingComposition = std::move(composing);
	compositionDue = true;
}

void EventSystem::FollowFocused()
{
	InputField *field = focused.Get();
	const std::shared_ptr<TextInput> entry = textInput.lock();
	// A field destroyed while it had the focus takes the entry with it.
	if (!field && entryOpen) {
		entryOpen = false;
		if (entry)
			entry->Close();
	}
	if (!field || !entry)
		return;
	const Rect rect = RectTransform::Of(field->GetObject()).ScreenRect();
	// entryFollowDue forces the call even when the text equals the last one sent: if the field
	// refused a typed letter, its text is unchanged while the entry may still show that letter.
	if (entryFollowDue || rect != entryRect || field->GetText() != entryText) {
		entryFollowDue = false;
		entryRect = rect;
		entryText = field->GetText();
		entry->Follow(entryRect, entryText);
	}
}

void EventSystem::Process()
{
	// The layout is made on the first look at the interface in a frame (a hit test, a screen
	// rectangle, the draw list), so frames where nobody looks cost nothing. Layout groups
	// write their children's fields, so with any of them on, the frame lays out at once.
	if (world.GetUi().HasLayoutGroups())
		world.GetUi().Nodes();
	Input &input = world.GetInput();
	if (InputField *field = focused.Get()) {
		if (!field->IsActiveAndEnabled())
			SetFocused(nullptr);
		else if (!input.Typed().empty()) {
			field->ReceiveTyped(input.Typed());
			// The entry hears what the field kept, also when it refused all of it.
			entryFollowDue = true;
		}
	}
	// The focus is read again because the steps above may have ended it or moved it.
	if (InputField *field = focused.Get(); field && compositionDue)
		field->SetComposition(pendingComposition);
	// Cleared even when no field had the focus, so an old composition does not turn up in a field
	// focused later.
	compositionDue = false;
	const Vec2 position = input.PointerPosition();
	// A new press while one is still open first finishes the old one at its last known position,
	// before PointerWentDown overwrites its state.
	if (input.PointerDown()) {
		if (pressed)
			PointerWentUp(event.position);
		PointerWentDown(position);
	} else if (pressed && position != event.position) {
		PointerMoved(position);
	}
	// Tested apart from the press above, so a press and release within one frame still make a
	// whole click.
	if (input.PointerUp() && pressed)
		PointerWentUp(position);
	FollowFocused();
}

void EventSystem::PointerWentDown(Vec2 position)
{
	Object *hit = Raycast(position);
	if (!hit)
		hit = RaycastWorld(position);
	event = PointerEvent{};
	event.position = position;
	event.pressPosition = position;
	event.pressObject = Handle<Object>(hit);
	pressed = true;
	dragging = false;
	pressObject = Handle<Object>(hit);
	Component *press = FindHandler(hit, false);
	pressComponent = Handle<Component>(press);
	// Press and drag handlers are sought separately: a control can take the press while an object
	// above it takes the drag.
	dragComponent = Handle<Component>(FindHandler(hit, true));
	// A press anywhere but on the focused field ends its edit.
	if (InputField *field = focused.Get(); field && static_cast<Component *>(field) != press)
		SetFocused(nullptr);
	// Goes through the handle again, because ending the focused field's edit may have destroyed
	// the component.
	if (PointerHandler *handler = AsHandler(pressComponent.Get()))
		handler->OnPointerDown(event);
}

void EventSystem::PointerMoved(Vec2 position)
{
	event.delta = position - event.position;
	event.position = position;
	// Measured from the press point, so slow moves add up: with a threshold of 10, steps of 6 and
	// 4 pixels in one direction begin the drag on the second, which sends OnBeginDrag and then
	// OnDrag with a delta of 4. The flag is set even when nothing takes the drag, so a far move
	// rules out the click either way.
	if (!dragging && (position - event.pressPosition).Length() >= static_cast<float>(dragThreshold)) {
		dragging = true;
		event.dragging = true;
		if (PointerHandler *handler = AsHandler(dragComponent.Get()))
			handler->OnBeginDrag(event);
	}
	if (dragging)
		if (PointerHandler *handler = AsHandler(dragComponent.Get()))
			handler->OnDrag(event);
}

void EventSystem::PointerWentUp(Vec2 position)
{
	// The last stretch is sent as a move first; it may cross the threshold and make this release
	// the end of a drag instead of a click.
	if (position != event.position)
		PointerMoved(position);
	event.delta = {};
	Component *press = pressComponent.Get();
	if (PointerHandler *handler = AsHandler(press); handler && press->IsActiveAndEnabled())
		handler->OnPointerUp(event);
	if (!dragging && press) {
		Object *hit = Raycast(position);
		if (!hit)
			hit = RaycastWorld(position);
		// The press handler may be gone by now (a listener destroyed it); then there is no click.
		Component *still = pressComponent.Get();
		// The release may land on another object than the press, as long as the search from there
		// ends at the same handler.
		if (still && FindHandler(hit, false) == still)
			AsHandler(still)->OnPointerClick(event);
	}
	if (dragging)
		if (PointerHandler *handler = AsHandler(dragComponent.Get()))
			handler->OnEndDrag(event);
	// Cleared last, so PressedObject and DraggedObject still answer inside the callbacks above.
	pressed = false;
	dragging = false;
	pressObject.Reset();
	pressComponent.Reset();
	dragComponent.Reset();
}

}  // namespace Engine
