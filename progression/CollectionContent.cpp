/*
 * Turns named layout records into the object trees of the collection, reveal and gift windows and
 * their smaller parts. Each window builder follows one path: Build creates the tree, a component
 * goes on its root, the layout binds control names to that component's methods, and the
 * component's handles are filled by path. The action tables serve twice, as the names Register
 * checks the records against and as the bindings made in the builders. Windows reach their parts
 * through templates looked up by name, so those names must be registered before a window is built.
 */
#include "progression/CollectionContent.h"

#include "content/ContentLoader.h"
#include "content/Economy.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/FreeGiftPopup.h"
#include "progression/NewSkinPopup.h"
#include "progression/SkinButton.h"
#include "ui/AutoDestroy.h"
#include "ui/ButtonBounceEffect.h"

#include <string>

namespace Game {

namespace {
using Engine::Object;
using Engine::World;

// Cells of the grid and the selector, and the gaps between them.
constexpr Engine::Vec2 CellSize{150, 150};
constexpr Engine::Vec2 CellSpacing{24, 0};
// The gap between neighbours in the grid's vertical layout; the gap between cells inside a row is
// CellSpacing.
constexpr float RowSpacing = 14;
// A burst stays this long.
constexpr float BurstSeconds = 1.2f;

// Behaviours a layout record can ask for by name, handed to the loader with each build here. The
// set is made on first use and then reused.
const ContentBehaviours::Set &Extra()
{
	static const ContentBehaviours::Set extra{
		{"AutoDestroy", [](Object &object) { object.AddComponent<AutoDestroy>().time = BurstSeconds; }},
	};
	return extra;
}

Object &Build(World &world, const char *layout)
{
	return ContentLoader::Of(world).Build(world, layout, nullptr, Extra());
}

// The record behind a built tree, used to resolve paths inside it. Pass the same name the tree was
// built from, or the paths belong to another record.
const Engine::Layout &LayoutOf(World &world, const char *layout)
{
	return ContentLoader::Of(world).Layout(layout);
}

// What the controls of the collection, the reveal and the gift call.
const Engine::LayoutActions<CharacterInfoWindow> &CollectionActions()
{
	using A = Engine::LayoutActions<CharacterInfoWindow>;
	// The keys must match the action names used in the layout record. A control with a new action
	// needs an entry here, or the check in Register fails.
	static const A actions{
		{Window::BackdropAction, A::Of(&CharacterInfoWindow::ClosePanel)},
		{Window::CloseAction, A::Of(&CharacterInfoWindow::Close)},
		{"GetSkinButton", A::Of(&CharacterInfoWindow::GetSkinButton)},
		{"WatchVideoForSkinCoins", A::Of(&CharacterInfoWindow::WatchVideoForSkinCoins)},
	};
	return actions;
}

const Engine::LayoutActions<NewSkinPopup> &RevealActions()
{
	using A = Engine::LayoutActions<NewSkinPopup>;
	static const A actions{
		{Window::BackdropAction, A::Of(&NewSkinPopup::ClosePanel)},
		{"Claim", A::Of(&NewSkinPopup::Close)},
		{"UseNow",
			[](NewSkinPopup &w, int) {
				// UseNow runs before Close, so it works on a popup that is still open. Claim only
				// closes.
				w.UseNow();
				w.Close();
			}},
	};
	return actions;
}

const Engine::LayoutActions<FreeGiftPopup> &GiftActions()
{
	using A = Engine::LayoutActions<FreeGiftPopup>;
	static const A actions{{Window::BackdropAction, A::Of(&FreeGiftPopup::ClosePanel)}, {"GetCoins", A::Of(&FreeGiftPopup::GetCoins)}};
	return actions;
}

// A centred row of cells.
void Row(Object &object)
{
	// Shared by BuildSector and the selector in BuildCollection, so cells have one size in both
	// views. With 150 per cell and a gap of 24, neighbours start 174 apart and three cells span
	// 498.
	auto &grid = object.AddComponent<Engine::GridLayout>();
	grid.cellSize = CellSize;
	grid.spacing = CellSpacing;
}

// The toggle is added before the SkinButton that refers to it. It gets no group here: the group
// sits on the selector's place in the window, while this same template also serves the grid.
Object &BuildCell(World &world)
{
	Object &root = Build(world, CollectionContent::SkinCell);
	const Engine::Layout &layout = LayoutOf(world, CollectionContent::SkinCell);
	auto &toggle = root.AddComponent<Engine::Toggle>();
	auto &cell = root.AddComponent<SkinButton>();
	cell.toggle = toggle;
	cell.avatar = layout.Get<Engine::Image>(root, "Avatar");
	cell.skinLock = layout.Find(root, "Lock");
	cell.fakeSelector = layout.Find(root, "FakeSelector");
	return root;
}

Object &BuildSector(World &world)
{
	Object &root = Build(world, CollectionContent::Sector);
	Row(root);
	return root;
}

// The window component is added first because the action bindings and the later assignments need
// it. Paths are written from the root and must match the layout record, so renaming a node there
// means changing it here too.
Object &BuildCollection(World &world)
{
	const char *name = CharacterInfoWindow::TemplateName;
	Object &root = Build(world, name);
	const Engine::Layout &layout = LayoutOf(world, name);
	auto &window = root.AddComponent<CharacterInfoWindow>();
	window.uniqueWindow = true;
	layout.Bind(root, CollectionActions().For(window));
	window.title = layout.Get<Engine::Text>(root, "Panel/Ribbon/Title");
	window.characterName = layout.Get<Engine::Text>(root, "Panel/CharacterName");
	window.abilityDescription = layout.Get<Engine::Text>(root, "Panel/ExistCharacterBlock/Ability/AbilityDescription");
	window.charPosition = layout.Find(root, "Panel/ExistCharacterBlock/CharPosition").GetTransform();
	window.progressBar = layout.Find(root, "Panel/ExistCharacterBlock/ProgressBar");
	window.scoreInfo = layout.Get<Engine::Text>(root, "Panel/ExistCharacterBlock/ProgressBar/ScoreInfo");
	window.currentMystery = layout.Get<Engine::Image>(root, "Panel/ExistCharacterBlock/ProgressBar/CurrentMystery");
	window.existCharacterBlock = layout.Find(root, "Panel/ExistCharacterBlock");
	window.unlockedCharacterBlock = layout.Find(root, "Panel/UnlockedCharacterBlock");
	window.charUnlockedPosition = layout.Find(root, "Panel/UnlockedCharacterBlock/CharUnlockedPosition").GetTransform();
	window.skinSelectorBlock = layout.Find(root, "Panel/SkinSelectorBlock");
	// This one object carries both the row layout and the toggle group, so the group that makes
	// the cells exclusive lives as long as their parent.
	Object &selector = layout.Find(root, "Panel/SkinSelectorBlock/SkinPlace");
	Row(selector);
	window.skinPlace = selector;
	window.toggleGroup = selector.AddComponent<Engine::ToggleGroup>();
	window.skinCollectionBlock = layout.Find(root, "Panel/SkinCollectionBlock");
	Object &grid = layout.Find(root, "Panel/SkinCollectionBlock/SkinCollectionPlace");
	auto &rows = grid.AddComponent<Engine::VerticalLayout>();
	rows.spacing = RowSpacing;
	// Leaves the width of the rows to the rows themselves; the layout only stacks them.
	rows.controlChildWidth = false;
	window.skinCollectionPlace = grid;
	window.getSkinButton = layout.Get<Engine::Image>(root, "Panel/SkinCollectionBlock/BuyButton");
	// The price label is filled from the economy's skinCost at build time, so the number does not
	// have to be repeated in the layout record.
	layout.Get<Engine::Text>(root, "Panel/SkinCollectionBlock/BuyButton/Price").text = std::to_string(Economy::Of(world).skinCost);
	window.coinsCount = layout.Get<Engine::Text>(root, "Panel/SkinCollectionBlock/CoinsPanel/CoinsCount");
	window.adRewardCount = layout.Get<Engine::Text>(root, "Panel/SkinCollectionBlock/VideoButton/AdRewardCount");
	window.notEnoughMoney = layout.Find(root, "Panel/SkinCollectionBlock/NotEnoughMoney");
	// These four names are resolved while the window is built, so they must be registered by then;
	// Register adds them ahead of the window.
	Engine::Resources &resources = world.GetResources();
	window.skinSelector = resources.FindTemplate(CollectionContent::SkinCell);
	window.skinCollectionSector = resources.FindTemplate(CollectionContent::Sector);
	window.skinCollectionBorder = resources.FindTemplate(CollectionContent::Border);
	window.newSkinPopup = resources.FindTemplate(CollectionContent::Reveal);
	root.AddComponent<ButtonBounceEffect>();
	return root;
}

Object &BuildReveal(World &world)
{
	const char *name = CollectionContent::Reveal;
	Object &root = Build(world, name);
	const Engine::Layout &layout = LayoutOf(world, name);
	auto &popup = root.AddComponent<NewSkinPopup>();
	layout.Bind(root, RevealActions().For(popup));
	popup.skinPlace = layout.Find(root, "Panel/SkinPlace").GetTransform();
	popup.title = layout.Find(root, "Panel/Title");
	popup.useNowButton = layout.Get<Engine::Button>(root, "Panel/UseNowButton");
	popup.claimButton = layout.Get<Engine::Button>(root, "Panel/ClaimButton");
	popup.backImage = layout.Get<Engine::Image>(root, "Panel/BackImage");
	popup.characterName = layout.Get<Engine::Text>(root, "Panel/CharacterName");
	Engine::Resources &resources = world.GetResources();
	popup.chest = resources.FindTemplate(CollectionContent::RevealChest);
	popup.chestOpenFx = resources.FindTemplate(CollectionContent::ChestBurst);
	auto &sound = root.AddComponent<Engine::AudioSource>();
	// The clip is picked by role and not by file, so the content decides which sound fills it.
	sound.clip = ContentLoader::Of(world).RoleSound("chestOpen");
	popup.audioSource = sound;
	root.AddComponent<ButtonBounceEffect>();
	return root;
}

// The gift and the reveal share the ChestBurst template and differ in chest and sound role, so a
// change to the burst's record shows in both.
Object &BuildFreeGift(World &world)
{
	const char *name = CollectionContent::FreeGift;
	Object &root = Build(world, name);
	const Engine::Layout &layout = LayoutOf(world, name);
	auto &gift = root.AddComponent<FreeGiftPopup>();
	// The coins are paid when the window opens: its button, and a tap on the backdrop around it, close it.
	gift.coinsGiftCount = Economy::Of(world).coinsGiftCount;
	layout.Bind(root, GiftActions().For(gift));
	gift.coinsBlock = layout.Find(root, "Panel/CoinsBlock");
	gift.glow = layout.Get<Engine::Image>(root, "Panel/Glow");
	gift.coinsText = layout.Get<Engine::Text>(root, "Panel/CoinsBlock/CoinsText");
	gift.chestPos = layout.Find(root, "Panel/ChestPos").GetTransform();
	gift.title = layout.Find(root, "Panel/Title");
	gift.button = layout.Find(root, "Panel/Button");
	Engine::Resources &resources = world.GetResources();
	gift.chest = resources.FindTemplate(CollectionContent::GiftChest);
	gift.rewardFX = resources.FindTemplate(CollectionContent::ChestBurst);
	auto &sound = root.AddComponent<Engine::AudioSource>();
	sound.clip = ContentLoader::Of(world).RoleSound("freeGift");
	gift.audioSource = sound;
	root.AddComponent<ButtonBounceEffect>();
	return root;
}
}  // namespace

void CollectionContent::Register(World &world)
{
	// A record that names an action its window does not know stops the start.
	const ContentLoader &content = ContentLoader::Of(world);
	// All the checks run before the first template is registered.
	content.CheckLayout(CharacterInfoWindow::TemplateName, [](const Engine::Layout &layout) { layout.RequireActions(CollectionActions().Names()); });
	content.CheckLayout(Reveal, [](const Engine::Layout &layout) { layout.RequireActions(RevealActions().Names()); });
	content.CheckLayout(FreeGift, [](const Engine::Layout &layout) { layout.RequireActions(GiftActions().Names()); });
	// These layouts have no window component to receive an action, so the list of known names is
	// empty. A separator record that named "Claim" would fail here, although the reveal's record
	// may use it.
	for (const char *plain : {SkinCell, Sector, Border, RevealChest, GiftChest, ChestBurst})
		content.CheckLayout(plain, [](const Engine::Layout &layout) { layout.RequireActions({}); });
	Engine::Resources &resources = world.GetResources();
	auto add = [&resources](const char *name, Object &(*builder)(World &)) { resources.RegisterTemplate(Engine::MakeTemplate(name, builder)); };
	// For records that need no component or handle set up in code. The lambda keeps only the
	// name's pointer, which stays valid because the names passed below are string literals.
	auto plain = [&resources](const char *name) { resources.RegisterTemplate(Engine::MakeTemplate(name, [name](World &w) -> Object & { return Build(w, name); })); };
	// Parts come before the windows that look them up: the reveal needs its chest and burst, and
	// the collection, added last, needs the cell, row, separator and reveal.
	add(SkinCell, BuildCell);
	add(Sector, BuildSector);
	plain(Border);
	plain(RevealChest);
	plain(GiftChest);
	plain(ChestBurst);
	add(Reveal, BuildReveal);
	add(FreeGift, BuildFreeGift);
	add(CharacterInfoWindow::TemplateName, BuildCollection);
}

}  // namespace Game
