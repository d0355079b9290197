#pragma once

namespace Game {

// Implemented by the component of a runner template that lists its character's looks, so that the
// data hub can size the character's skin lists and the lobby can dress its display copies without
// knowing the match's classes.
class LookSource {
public:
	virtual ~LookSource() = default;
	// How many looks the character has (look 0 is the mystery look; skin slot j is look j + 1).
	virtual int LookCount() const = 0;
	// Shows one of the looks (0 the mystery look); a look out of range changes nothing.
	virtual void ShowLook(int) {}
};

}  // namespace Game
