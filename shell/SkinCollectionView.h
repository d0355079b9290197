#pragma once

namespace Game {

// The views of the skin-collection window that the lobby opens it on; the window (a layer above the
// lobby) implements it.
class SkinCollectionView {
public:
	virtual ~SkinCollectionView() = default;
	// The grid of every skin.
	virtual void ShowCollection() = 0;
	// The info view of the lobby's front character.
	virtual void CurrentRunner() = 0;
	// The preview of the next character to unlock.
	virtual void NextRunner() = 0;
};

}  // namespace Game
