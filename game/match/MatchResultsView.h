#pragma once

namespace Game {

// The results window as the match sees it: the match opens it from its template and, when a runner
// falls while it is open, has it show the runners' table again. The results layer implements it, so
// the match does not depend on the results.
class MatchResultsView {
public:
	virtual ~MatchResultsView() = default;
	// Fills the runners' table again from the match's book of deaths.
	virtual void RepaintPlayerTable() = 0;
};

}  // namespace Game
