/*
 * Runs tweens on an image, a text and a canvas group, and checks their end values after stepping
 * time past their duration. It then checks the two ways a tween ends early: being killed, and
 * losing its widget.
 */
#include "UiFixture.h"

#include "engine/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

using UiTweenTest = UiFixture;

TEST_F(UiTweenTest, WidgetTweensReachTheirTargetsAndDieWithTheirWidget)
{
	Engine::Image &bar = Picture("Bar", {0, 0}, {400, 40});
	bar.type = Engine::Image::Type::Filled;
	bar.SetFillAmount(0.2f);
	auto &group = canvasObject->AddComponent<Engine::CanvasGroup>();
	Engine::Text &label = world.CreateObject("Label", canvasObject).AddComponent<Engine::Text>();
	Engine::RectTransform &name = label.GetRectTransform();

	// A fill beyond 1 stops at 1; colours, alphas and anchored positions arrive where they were sent.
	Engine::UiTween::Fill(world, bar, 1.5f, 0.5f);
	Engine::UiTween::Tint(world, bar, {1, 0, 0, 1}, 0.5f);
	Engine::UiTween::Fade(world, group, 0, 0.5f);
	Engine::UiTween::Fade(world, label, 0.25f, 0.5f);
	Engine::UiTween::AnchorMoveY(world, name, -150, 0.5f);
	Engine::UiTween::Resize(world, name, {360, 0}, 0.5f);
	// A fifth of the way through, the fill must lie strictly between its start and its limit.
	driver.RunSeconds(0.1);
	EXPECT_GT(bar.FillAmount(), 0.2f);
	EXPECT_LT(bar.FillAmount(), 1);
	// Brings the total to 0.75 seconds, past the 0.5 the tweens last, so the values below are
	// final.
	driver.RunSeconds(0.65);
	EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
	EXPECT_EQ(bar.color, (Engine::Color{1, 0, 0, 1}));
	EXPECT_FLOAT_EQ(group.alpha, 0);
	EXPECT_FLOAT_EQ(label.color.a, 0.25f);
	EXPECT_FLOAT_EQ(name.AnchoredPosition().y, -150);
	EXPECT_EQ(name.sizeDelta, (Engine::Vec2{360, 0}));

	// Killing the widget's tweens stops them; a destroyed widget's tween is dropped.
	Engine::UiTween::Fade(world, bar, 0, 1);
	// Killed before a frame has run, so the alpha keeps the 1 that the tint left.
	world.Tweens().Kill(bar);
	Engine::UiTween::AnchorMoveX(world, name, 500, 1);
	world.Destroy(label.GetObject());
	// Outlasts both one-second tweens, so frames are stepped while the destroyed label's move
	// would still be due.
	driver.RunSeconds(1.5);
	EXPECT_FLOAT_EQ(bar.color.a, 1);
}
