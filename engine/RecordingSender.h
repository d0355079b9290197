#pragma once

#include <functional>

namespace Engine {

class World;

// Sends the player's recording of the run, for a bug report, where the platform can (the browser
// downloads it as a file). Without a backend there is nothing to send, and the game shows no control
// for it.
class RecordingSender {
public:
	// Sends the recording as it stands; whether it went.
	using Backend = std::function<bool()>;

	// The sender of a world.
	static RecordingSender &Of(World &world);
	// Sets the platform's sender (null: none).
	void SetBackend(Backend sender) { backend = std::move(sender); }
	// Whether a recording can be sent here.
	bool CanSend() const { return static_cast<bool>(backend); }
	// Sends the recording; whether it went.
	bool Send() { return backend && backend(); }

private:
	Backend backend;
};

}  // namespace Engine
