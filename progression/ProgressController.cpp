/*
 * Animates a match's points into the bar and unlocks the next character when it fills.
 * OnGameFinished refreshes the milestones and starts ImageFillLerp, whose closing callback either
 * stops the sound or calls PlaySuccessAnimation; that raises the unlocked count and, while another
 * character remains, runs the bar again from empty with the same points. UnlockCharacter is a
 * second way to an unlock, and characterUnlocked keeps the two from counting it twice. Thresholds
 * and count live in DataController, so order matters: raise the count, update the milestones, then
 * draw the bar.
 */
#include "progression/ProgressController.h"

#include "common/LiveInstance.h"
#include "content/ContentLoader.h"
#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/Debriefing.h"
#include "progression/LobbyView.h"
#include "services/LocalizationSystem.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/AudioController.h"
#include "ui/SceneLoader.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
using Engine::NumberText::General;
using Engine::NumberText::Integer;
using Engine::NumberText::RoundUp;

int MilestoneCount(const DataController &data)
{
	return data.milestones ? static_cast<int>(data.milestones->characters.size()) : 0;
}

// The count doubles as the index of the newest unlocked character, so it ends one below the table
// size: with 5 characters, 4 is finished. Without a milestone table the limit is -1, and the bar
// counts as finished too.
bool EveryCharacterUnlocked(const DataController &data)
{
	return data.charactersUnlocked >= MilestoneCount(data) - 1;
}

std::string BarText(const std::string &current, float needed)
{
	return current + "/" + General(needed);
}

// Opens the skin collection on the character just unlocked: the lobby's own window when the lobby is
// loaded, else the registered one. The lobby's progress preview is refreshed before the window shows.
// A repeated presentation of the same unlock reports nothing.
void ShowNewRunner(bool report)
{
	LobbyView *lobby = LobbyView::Current();
	Engine::TemplateRef skinCollection = lobby && lobby->CollectionTemplate() ? lobby->CollectionTemplate() : CharacterInfoWindow::FindTemplate();
	Window *opened = skinCollection ? WindowManager::Instance().Open(skinCollection, true, true) : nullptr;
	if (lobby)
		lobby->HidePlayerProgress();
	// The cast also takes null: when no template was found, or the window opened is of another
	// class, nothing is presented or reported.
	if (auto *window = dynamic_cast<CharacterInfoWindow *>(opened))
		window->NewRunner(report);
}
}  // namespace

ProgressController *ProgressController::Instance()
{
	return LiveInstance<ProgressController>();
}

void ProgressController::Awake()
{
	GetWorld().SetInstance<ProgressController>(this);
	// The check comes first because TotalScore needs the data controller; without one the bar
	// starts empty.
	const float fill = DataController::Exists() ? GetTargetFillAmount(DataController::Instance().TotalScore()) : 0.0f;
	if (Engine::Image *dark = darkerFill.Get())
		dark->SetFillAmount(fill);
	if (Engine::Image *bright = brighterFill.Get()) {
		bright->SetFillAmount(fill);
		// Taken before any fill has run, since each fill ends by blending the bright part into the
		// dark colour.
		brightColor = bright->color;
	}
}

// Measures the score between the threshold of the newest unlocked character and that of the next.
// With thresholds 100 and 300, a total of 150 gives 50 / 200 = 0.25 and a total of 350 gives 1.25;
// a total below 100 gives 0.
float ProgressController::GetTargetFillAmount(float newTotalScore) const
{
	if (!DataController::Exists())
		return 0;
	const DataController &data = DataController::Instance();
	const int count = MilestoneCount(data);
	const int unlocked = data.charactersUnlocked;
	// No next character means a full bar. This also catches a missing milestone table, whose count
	// is 0, before the table is read below.
	if (unlocked < 0 || unlocked + 1 >= count)
		return 1;
	const auto &characters = data.milestones->characters;
	const float lower = characters[static_cast<std::size_t>(unlocked)].scoreThreshold;
	const float upper = characters[static_cast<std::size_t>(unlocked) + 1].scoreThreshold;
	return std::max(newTotalScore - lower, 0.0f) / (upper - lower);
}

void ProgressController::SetProgressbarText()
{
	Engine::Text *text = progressBarScore.Get();
	if (!text)
		return;
	DataController &data = DataController::Instance();
	if (!data.currentMilestone || !data.nextMilestone)
		data.UpdateMilestones();
	// Once every character is unlocked there is nothing left to count toward: the finished state.
	if (EveryCharacterUnlocked(data)) {
		ShowFinished();
		return;
	}
	// Still no pair of milestones after the update: an empty text rather than a count without
	// limits.
	if (!data.currentMilestone || !data.nextMilestone) {
		text->text.clear();
		return;
	}
	const float current = data.currentMilestone->scoreThreshold;
	const float next = data.nextMilestone->scoreThreshold;
	text->text = BarText(General(data.TotalScore() - current), next - current);
}

void ProgressController::ShowFinished()
{
	if (Engine::Text *text = progressBarScore.Get())
		text->text = LocalizationSystem::Localize(FinishedKey);
	// Without a finished picture the preview keeps the one it has.
	if (Engine::Image *preview = milestonePreview.Get(); preview && !finishedSprite.empty())
		preview->sprite = finishedSprite;
}

void ProgressController::UpdateCharacterPreview()
{
	DataController &data = DataController::Instance();
	if (!data.milestones)
		data.UpdateMilestones();
	if (EveryCharacterUnlocked(data))
		return;
	// The check above leaves the count below the last index, so the entry after it exists.
	if (Engine::Image *preview = milestonePreview.Get())
		preview->sprite = data.milestones->characters[static_cast<std::size_t>(data.charactersUnlocked) + 1].characterSprite.name;
	// ImageFillLerp updates the milestones only when one is missing. Its callers come through here
	// first, so this is what makes it count between the thresholds of the present unlocked count.
	data.UpdateMilestones();
}

void ProgressController::OnGameFinished(float points)
{
	UpdateCharacterPreview();
	// An earlier fill may have left the bright part in the dark colour, which would hide the new
	// points.
	if (Engine::Image *bright = brighterFill.Get())
		bright->color = brightColor;
	ImageFillLerp(points, 1);
}

void ProgressController::ImageFillLerp(float points, float delay)
{
	Engine::World &world = GetWorld();
	DataController &data = DataController::Instance();
	if (!data.currentMilestone || !data.nextMilestone)
		data.UpdateMilestones();
	const float total = data.TotalScore();
	const float startFill = GetTargetFillAmount(total);
	// The points are added to the banked total here only for the drawing; nothing in this method
	// stores them.
	const float targetFill = GetTargetFillAmount(total + points);
	Engine::Image *dark = darkerFill.Get();
	Engine::Image *bright = brighterFill.Get();
	if (dark)
		dark->SetFillAmount(startFill);
	if (bright)
		bright->SetFillAmount(dark ? dark->FillAmount() : startFill);

	const float next = data.nextMilestone ? data.nextMilestone->scoreThreshold : 0.0f;
	const float current = data.currentMilestone ? data.currentMilestone->scoreThreshold : 0.0f;
	const float scoreNeeded = next - current;
	const float currentScore = total - current;
	// Take thresholds 0, 100 and 300, with 80 points banked and 50 earned. The first run counts
	// from 80 to 100 of 100 and fills the bar. After the unlock the second run starts from
	// threshold 100, so currentScore is -20 and resultScore 30, and the text counts from 0 to 30
	// of 200.
	const float resultScore = total - current + points;
	// Once every character is unlocked the bar stands full in its finished state.
	const bool counting = !EveryCharacterUnlocked(data);
	Engine::Text *text = progressBarScore.Get();
	if (!counting)
		ShowFinished();
	else if (text)
		text->text = BarText(General(currentScore < 0 ? resultScore : currentScore), scoreNeeded);

	Engine::Handle<ProgressController> self(this);
	Engine::Sequence seq = Engine::Sequence::Create(world);
	seq.InsertCallback(delay, [self] {
		// On a second run the sound may still be playing from the first; it then carries on
		// instead of starting over.
		if (ProgressController *bar = self.Get())
			if (Engine::AudioSource *sound = bar->progressBarFillSound.Get(); sound && !sound->IsPlaying() && !SceneLoader::IsLoading())
				sound->Play();
	});
	if (bright) {
		Engine::Handle<Engine::Image> target(bright);
		seq.Insert(delay,
			Engine::Tween::To(
				world, *bright, [target] { return target->FillAmount(); }, [target](float fill) { target->SetFillAmount(fill); }, targetFill, fillDuration)
				.From(bright->FillAmount()));
	}
	if (text && counting) {
		Engine::Handle<Engine::Text> target(text);
		const float from = std::max(currentScore, 0.0f);
		// The count stops at the end of this bar, even when the points reach past it; the rest
		// shows in the next run.
		const float to = resultScore < 0 ? -resultScore : std::min(resultScore, scoreNeeded);
		seq.Insert(delay, Engine::Tween::Value(world, *text, from, to, fillDuration, [target, scoreNeeded](float value) {
			target->text = BarText(Integer(RoundUp(value)), scoreNeeded);
		}));
	}
	// Once filled, the bright part takes the dark colour, so that the new points look banked like
	// the others.
	if (bright && dark) {
		Engine::Handle<Engine::Image> target(bright);
		seq.Insert(delay + fillDuration,
			Engine::Tween::To(
				world, *bright, [target] { return target->color; }, [target](Engine::Color c) { target->color = c; }, dark->color, colorSwapTime));
	}
	if (text)
		seq.Insert(delay + fillDuration, Engine::Tween::Scale(world, text->GetTransform(), 1.0f, 0.3f));
	// Placed at the end of the fill, so the amount read here is the one reached. The handle covers
	// a bar that was destroyed in the meantime.
	seq.InsertCallback(delay + fillDuration, [self, points] {
		ProgressController *bar = self.Get();
		if (!bar)
			return;
		const Engine::Image *fill = bar->brighterFill.Get();
		if (fill && fill->FillAmount() >= 1)
			bar->PlaySuccessAnimation(points);
		else
			bar->StopSounds();
	});
	// Ties the sequence to this object, unlike the wait in UnlockCharacter, which has to outlast
	// it.
	seq.SetTarget(GetObject());
}

void ProgressController::PlaySuccessAnimation(float points)
{
	if (Engine::Image *bright = brighterFill.Get())
		bright->color = brightColor;
	DataController &data = DataController::Instance();
	if (EveryCharacterUnlocked(data)) {
		StopSounds();
		return;
	}
	// One match unlocks one character: when its points also fill the next bar, the bar settles full.
	if (characterUnlocked) {
		StopSounds();
		return;
	}
	// Raised before the calls below, because the event and the preview both use the count as an
	// index into the characters.
	++data.charactersUnlocked;
	characterUnlocked = true;
	SendAnalyticsUnlockCharacterEvent(data.charactersUnlocked);
	// A fanfare for the new character.
	if (AudioController *hub = AudioController::Instance())
		hub->PlayOneShot(ContentLoader::Of(GetWorld()).RoleSound("unlock"));
	UpdateCharacterPreview();
	if (Engine::Image *dark = darkerFill.Get())
		dark->SetFillAmount(0);
	if (Engine::Image *bright = brighterFill.Get())
		bright->SetFillAmount(0);
	// With the last character unlocked there is no further bar to run: of 3 characters, a count of
	// 2 ends here. Otherwise the same points run again without delay, now measured from the new
	// threshold.
	if (MilestoneCount(data) != data.charactersUnlocked + 1)
		ImageFillLerp(points, 0);
	ShowNewRunner(true);
}

void ProgressController::UnlockCharacter()
{
	DataController &data = DataController::Instance();
	if (!data.milestones)
		data.UpdateMilestones();
	// This also ends the call when the bar has just unlocked the last character, so that
	// presentation is not repeated.
	if (EveryCharacterUnlocked(data))
		return;
	// When the bar has unlocked already, this only repeats the presentation: the unlock was reported then.
	const bool unlocks = !characterUnlocked;
	if (unlocks) {
		++data.charactersUnlocked;
		characterUnlocked = true;
		SendAnalyticsUnlockCharacterEvent(data.charactersUnlocked);
	}
	data.UpdateMilestones();
	// No target: the wait runs on across the change to the lobby, where the window then opens.
	Engine::Sequence::Create(GetWorld()).AppendInterval(2).AppendCallback([unlocks] { ShowNewRunner(unlocks); });
}

void ProgressController::StopSounds()
{
	if (Engine::AudioSource *sound = progressBarFillSound.Get())
		sound->Stop();
}

// Reaches beyond the bar: tweens that other components started in this world end as well.
void ProgressController::StopSequence()
{
	GetWorld().Tweens().KillAll();
}

void ProgressController::SendAnalyticsUnlockCharacterEvent(int skinsUnlocked)
{
	DataController &data = DataController::Instance();
	std::string name;
	// The count was raised before this call, so it is the index of the new character. An index
	// outside the table, or an entry without a template, sends an empty name.
	if (data.milestones && skinsUnlocked >= 0 && skinsUnlocked < MilestoneCount(data))
		if (const auto &runner = data.milestones->characters[static_cast<std::size_t>(skinsUnlocked)].characterTemplate)
			name = runner->Name();
	const Debriefing *results = Debriefing::Instance();
	const float total = data.TotalScore() + (results ? results->FinalScore() : 0.0f);
	AnalyticsEvents::SendProgressCharacterUnlocked(skinsUnlocked, total, name);
}

}  // namespace Game
