/*
 * Looks the lobby up anew on each call and keeps no pointer.
 */
#include "progression/LobbyView.h"

#include "common/LiveInstance.h"

namespace Game {

LobbyView *LobbyView::Current()
{
	return LiveInstance<LobbyView>();
}

}  // namespace Game
