#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class InputField;
class Object;
class PointerHandler;
class TextInput;
class World;

// Sends the primary pointer to the interface each frame, right after the input step: presses, releases
// and clicks (press and release on the same element without a drag) to the topmost element that takes
// hits, and drags (begin once the pointer moved the drag threshold from where it went down, moves with
// their delta, end) to the nearest drag handler there. A press that turns into a drag is not a click.
// Where no interface element is hit, world objects with colliders under the pointer (as the main camera
// sees them) get the same events. It also answers whether the pointer is over the interface.
class EventSystem {
public:
	// The event system of a world.
	explicit EventSystem(World &world) : world(world) {}

	static constexpr int DefaultDragThreshold = 10;
	// How far, in pixels, the pointer must move from its press before a drag begins. A scene's own
	// setting: every scene load puts it back to the default.
	int dragThreshold = DefaultDragThreshold;

	// Puts the scene's settings back to their defaults (a new scene starts).
	void ResetForScene() { dragThreshold = DefaultDragThreshold; }
	// Lays the interface out, reads this frame's input and sends the events (the frame's interface step).
	void Process();

	// The topmost interface element taking hits at a screen point, or null.
	Object *Raycast(Vec2 screenPoint);
	// Every interface element taking hits at a screen point, topmost first.
	void RaycastAll(Vec2 screenPoint, std::vector<Object *> &out);
	// The topmost enabled world collider's object at a screen point (through the main camera), or null.
	Object *RaycastWorld(Vec2 screenPoint);
	// Whether the primary pointer is over an interface element that takes hits.
	bool IsPointerOverInterface();
	// Whether the touch of this finger is over such an element (false when that finger is not down).
	bool IsPointerOverInterface(int fingerId);

	// What the pointer went down on (null when it is up), and what it drags (null when not dragging).
	Object *PressedObject() const { return pressObject.Get(); }
	Object *DraggedObject() const { return dragging ? dragComponent.Get() ? &dragComponent->GetObject() : nullptr : nullptr; }
	bool IsDragging() const { return dragging; }

	// The input field with the focus, or null.
	InputField *Focused() const { return focused.Get(); }
	// Gives an input field the focus (null: nobody), ending the edit of the one that had it. The
	// platform's text entry opens for the field, or closes.
	void SetFocused(InputField *field);
	// Whether a press and release at a screen point would give an input field the focus (a backend
	// that may open its keyboard only inside the player's own touch asks this then).
	bool FocusesField(Vec2 screenPoint);

	// The platform's text entry (a backend keeps it and hands it in; it is dropped when it dies).
	void SetTextInput(std::weak_ptr<TextInput> entry);
	// What the platform's input method is composing now (empty: nothing), shown by the focused field
	// from the next frame; the composed text arrives as typed text when it is committed.
	void QueueComposition(std::string composing);

private:
	// The nearest component at or above the object that handles presses (or drags), or null.
	static Component *FindHandler(Object *object, bool drag);
	static PointerHandler *AsHandler(Component *component);
	void PointerWentDown(Vec2 position);
	void PointerMoved(Vec2 position);
	void PointerWentUp(Vec2 position);
	// Keeps the open text entry over the focused field and its text.
	void FollowFocused();

	World &world;
	std::weak_ptr<TextInput> textInput;
	Rect entryRect;
	std::string entryText;
	std::string pendingComposition;
	bool compositionDue = false;
	bool entryOpen = false;
	bool entryFollowDue = false;
	Handle<Object> pressObject;
	Handle<Component> pressComponent;
	Handle<Component> dragComponent;
	Handle<InputField> focused;
	PointerEvent event;
	bool pressed = false;
	bool dragging = false;
};

}  // namespace Engine
