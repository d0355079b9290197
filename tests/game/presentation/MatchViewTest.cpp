// The match camera's working view on a phone screen, with room to spare: the runner of every slot
// standing, the player's at the top of its jump, and the planet across most of the width; the
// winner's crown comes to rest on the drawn head.
#include "tests/game/GameWorld.h"

#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/GameContent.h"
#include "game/match/JumpModel.h"

#include <set>

namespace {

using GameTest::GameWorld;

TEST_F(GameWorld, MatchViewHoldsTheRunnersAndThePlayersJumpWithTheLargestPlanet)
{
	std::set<std::size_t> matchSizes;
	for (const auto &[width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}})
		for (const float totalScore : {0.0f, 2600.0f}) {
			SCOPED_TRACE(testing::Message() << width << "x" << height << " total " << totalScore);
			world.GetScreen().SetSize(width, height);
			Data().SetTotalScore(totalScore);
			LoadGame();
			Run(1.1);  // the camera's zoom has ended
			const Engine::Camera &camera = *Engine::Camera::Main(world);
			const float scale = Game::GameContent::RunnerLookScale;
			const float standing = Game::GameContent::RunnerLookHeight * scale;
			const float side = Game::GameContent::RunnerLookHalfWidth * scale;
			const float margin = 0.02f * static_cast<float>(width);
			const Game::ControllerPvE *match = Game::ControllerPvE::Instance();
			ASSERT_NE(match, nullptr);
			matchSizes.insert(match->enemyPositions.size());
			for (std::size_t i = 0; i < match->enemyPositions.size(); ++i) {
				const Engine::Transform &slot = *match->enemyPositions[i];
				// The corners of the box a runner fills, in its slot's frame: the player's (slot 0) at the
				// top of its jump.
				const float top = i == 0 ? standing + Game::JumpModel::Top : standing;
				for (const Engine::Vec3 corner : {Engine::Vec3{-side, 0, 0}, Engine::Vec3{side, 0, 0}, Engine::Vec3{-side, top, 0}, Engine::Vec3{side, top, 0}}) {
					const Engine::Vec3 p = camera.WorldToScreenPoint(slot.TransformPoint(corner));
					EXPECT_GE(p.x, margin) << i;
					EXPECT_LE(p.x, static_cast<float>(width) - margin) << i;
					EXPECT_GE(p.y, margin) << i;
					EXPECT_LE(p.y, static_cast<float>(height) - margin) << i;
				}
			}
			// The planet spans most of the screen's width (before, with every runner's jump in view, 43%).
			const Engine::Vec3 left = camera.WorldToScreenPoint({-Game::GameContent::PlanetRadius, 0, 0});
			const Engine::Vec3 right = camera.WorldToScreenPoint({Game::GameContent::PlanetRadius, 0, 0});
			EXPECT_GE((right.x - left.x) / static_cast<float>(width), 0.6f);
		}
	EXPECT_EQ(matchSizes, (std::set<std::size_t>{3, 5}));
}

TEST_F(GameWorld, TheCrownComesToRestOnTheDrawnHead)
{
	LoadGame();
	Engine::Object &runner = world.CreateObject("Winner");
	const Engine::Template *crown = world.GetResources().FindTemplate("Crown").get();
	ASSERT_NE(crown, nullptr);
	Engine::Object &copy = world.Instantiate(*crown, &runner);
	Run(1.0);  // the drop has ended
	const auto *picture = copy.GetComponentInChildren<Engine::SpriteRenderer>();
	ASSERT_NE(picture, nullptr);
	// In the runner's unscaled frame: the crown is centred about the top of the scaled head, its band
	// over the crown of the head.
	const float head = Game::GameContent::RunnerLookHeight * Game::GameContent::RunnerLookScale;
	EXPECT_NEAR(picture->GetTransform().Position().y, head, 0.25f);
	EXPECT_NEAR(picture->GetTransform().Position().x, 0.0f, 0.01f);
}

}  // namespace
