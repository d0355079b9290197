/*
 * Gathers what is to be drawn in a frame, in drawing order, and can search or print the result.
 * Build adds the world's sprites, then its labels, each group sorted by itself, and last the
 * interface in the order the layout gives. Items are taken from Add, which reuses slots left from
 * earlier builds, and each is filled in before the next is requested.
 */
#include "engine/render/DrawList.h"

#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/WorldLabel.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Engine {

namespace {

const char *KindName(DrawKind kind)
{
	switch (kind) {
	case DrawKind::Sprite: return "Sprite";
	case DrawKind::Image: return "Image";
	case DrawKind::Text: return "Text";
	}
	return "?";
}

// The screen box and turn of something of a world size standing at an object, as the camera sees it.
void PlaceInWorld(DrawItem &item, const Camera &camera, const Transform &t, Vec2 size, float ppu)
{
	const Vec3 centre = camera.WorldToScreenPoint(t.Position());
	const Vec3 scale = t.LossyScale();
	// Absolute values keep the box positive for a mirrored object: size 2 at scale -1.5 and 108
	// pixels per unit is 324 wide.
	const float w = std::abs(size.x * scale.x) * ppu, h = std::abs(size.y * scale.y) * ppu;
	item.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
	// The object's x axis as seen in the camera's frame: an object turned by 30 degrees under a
	// camera turned by 10 shows at 20.
	const Vec3 right = camera.GetTransform().Rotation().Inverse().Rotate(t.Rotation().Rotate({1, 0, 0}));
	item.rotation = std::atan2(right.y, right.x) * RadToDeg;
}

bool ByOrder(const DrawItem &a, const DrawItem &b)
{
	// std::sort does not keep ties in place, so the serial settles them and objects of equal order
	// do not swap between frames.
	return a.order != b.order ? a.order < b.order : a.serial < b.serial;
}

}  // namespace

// A reused slot still holds an old item, so a field added to DrawItem needs a reset here too. The
// reference should not be kept across another Add, which may grow the storage.
DrawItem &DrawList::Add()
{
	if (used == items.size())
		items.emplace_back();
	DrawItem &item = items[used++];
	// Reset everything but the strings' storage.
	item.kind = DrawKind::Image;
	item.layer = DrawLayer::Interface;
	item.object.clear();
	item.serial = 0;
	item.sprite.clear();
	item.color = Color::White();
	item.rect = {};
	item.rotation = 0;
	item.flipX = false;
	item.fill = 1;
	item.filled = false;
	item.fillMethod = FillMethod::Horizontal;
	item.fillOrigin = 0;
	item.preserveAspect = false;
	item.text.clear();
	item.fontSize = 0;
	item.alignment = TextAlignment::UpperLeft;
	item.wrap = true;
	item.order = 0;
	item.clipped = false;
	item.clip = {};
	return item;
}

void DrawList::Build(World &world)
{
	Clear();
	++builds;
	// Without a main camera the world part is left out and the interface is still listed.
	if (const Camera *camera = Camera::Main(world)) {
		const float ppu = camera->PixelsPerUnit();
		const std::size_t spritesFrom = used;
		for (const auto &object : world.Objects()) {
			if (!object->ActiveInHierarchy())
				continue;
			for (const auto &c : object->Components()) {
				auto *sprite = dynamic_cast<SpriteRenderer *>(c.get());
				if (!sprite || !sprite->Enabled())
					continue;
				DrawItem &item = Add();
				item.kind = DrawKind::Sprite;
				item.layer = DrawLayer::World;
				item.object = object->Name();
				item.serial = object->Serial();
				item.sprite = sprite->sprite;
				item.color = sprite->color;
				item.order = sprite->sortingOrder;
				PlaceInWorld(item, *camera, object->GetTransform(), sprite->size, ppu);
				// A flip flag and a negative x scale cancel each other out.
				item.flipX = sprite->flipX != (object->GetTransform().LossyScale().x < 0);
			}
		}
		std::sort(items.begin() + static_cast<std::ptrdiff_t>(spritesFrom), items.begin() + static_cast<std::ptrdiff_t>(used), ByOrder);
		// A separate pass and sort keep labels above sprites: a label of order -5 still follows a
		// sprite of order 100.
		const std::size_t labelsFrom = used;
		for (const auto &object : world.Objects()) {
			if (!object->ActiveInHierarchy())
				continue;
			for (const auto &c : object->Components()) {
				auto *label = dynamic_cast<WorldLabel *>(c.get());
				if (!label || !label->Enabled())
					continue;
				DrawItem &item = Add();
				item.kind = DrawKind::Text;
				item.layer = DrawLayer::Label;
				item.object = object->Name();
				item.serial = object->Serial();
				item.text = label->text;
				item.color = label->color;
				item.alignment = label->alignment;
				item.wrap = label->wrap;
				item.order = label->sortingOrder;
				PlaceInWorld(item, *camera, object->GetTransform(), label->size, ppu);
				item.fontSize = label->fontSize * std::abs(object->GetTransform().LossyScale().y) * ppu;
			}
		}
		std::sort(items.begin() + static_cast<std::ptrdiff_t>(labelsFrom), items.begin() + static_cast<std::ptrdiff_t>(used), ByOrder);
	}

	// Laid out afresh: the list shows the interface as it stands now.
	UiLayout &ui = world.GetUi();
	ui.Update();
	// Not sorted here: the nodes' own sequence is the drawing order, and the canvas order is just
	// recorded.
	for (const UiNode &node : ui.Nodes()) {
		const Graphic *graphic = node.graphic;
		if (!graphic)
			continue;
		DrawItem &item = Add();
		item.layer = DrawLayer::Interface;
		item.object = node.object->Name();
		item.serial = node.object->Serial();
		item.color = graphic->color;
		item.color.a *= node.alpha;
		const Vec2 centre = node.toScreen.Apply(node.local.Center());
		// The sides are stretched but not turned, as the rotation is passed on separately. Taking
		// the transformed bounds instead would make a 100 x 100 square turned by 45 degrees about
		// 141 wide.
		const float w = node.local.width * node.toScreen.ScaleX(), h = node.local.height * node.toScreen.ScaleY();
		item.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
		item.rotation = node.toScreen.RotationDegrees();
		item.order = node.canvasOrder;
		item.clipped = node.clipped;
		item.clip = node.clip;
		// A graphic that is neither image nor text keeps the defaults from Add and so draws as a
		// plain rectangle.
		if (const auto *image = dynamic_cast<const Image *>(graphic)) {
			item.kind = DrawKind::Image;
			item.sprite = image->sprite;
			item.filled = image->type == Image::Type::Filled;
			item.fill = item.filled ? image->FillAmount() : 1;
			item.fillMethod = image->fillMethod;
			item.fillOrigin = image->fillOrigin;
			item.preserveAspect = image->preserveAspect;
		} else if (const auto *text = dynamic_cast<const Text *>(graphic)) {
			item.kind = DrawKind::Text;
			const TextFit &fit = text->Fitted();
			item.text = fit.shown;
			item.fontSize = fit.fontSize * node.toScreen.ScaleY();
			item.alignment = text->alignment;
			item.wrap = text->wrap;
		}
	}
}

const DrawItem *DrawList::Find(const std::string &objectName) const
{
	// When objects share a name, the one drawn first wins.
	for (const DrawItem &item : Items())
		if (item.object == objectName)
			return &item;
	return nullptr;
}

void DrawList::Print(std::ostream &out) const
{
	for (const DrawItem &item : Items()) {
		out << KindName(item.kind) << " \"" << item.object << "\"";
		if (!item.sprite.empty())
			out << " sprite=" << item.sprite;
		if (item.kind == DrawKind::Text)
			out << " text=\"" << item.text << "\" size=" << item.fontSize;
		out << " rect=(" << item.rect.x << ", " << item.rect.y << ", " << item.rect.width << " x " << item.rect.height << ")";
		out << " color=(" << item.color.r << ", " << item.color.g << ", " << item.color.b << ", " << item.color.a << ")";
		if (item.filled)
			out << " fill=" << item.fill;
		if (item.rotation != 0)
			out << " rotation=" << item.rotation;
		// A label's order is not printed, though it was used for sorting.
		if (item.kind == DrawKind::Sprite)
			out << " order=" << item.order;
		out << "\n";
	}
}

}  // namespace Engine
