#pragma once

namespace Game {

// A component that hears the player leave a running match, before the fade back (to stop what
// it plays, for instance). Scene flow finds such components among the live objects.
class LeaveMatchListener {
public:
	virtual ~LeaveMatchListener() = default;
	// The player leaves the match now.
	virtual void OnLeaveMatch() = 0;
};

}  // namespace Game
