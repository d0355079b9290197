/*
 * Moves settings between the window's controls, the data hub and the settings store. Start fills
 * the controls from the hub; after that each control calls one method, which checks the input,
 * updates the hub and, for the switches and the name, stores the value at once. Numbers pass
 * through strict text readers, so refused input leaves the hub as it was. Controls are held by
 * handles and tested before use, so a layout without one of them still works. Whatever shows or
 * hides a row must be followed by ComputeHeight.
 */
#include "shell/SettingsWindow.h"

#include "common/LiveInstance.h"
#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Object.h"
#include "engine/RecordingSender.h"
#include "engine/Resources.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "services/GetLocalization.h"
#include "services/LinkOpener.h"
#include "services/LocalizationSystem.h"
#include "shell/FlagButton.h"
#include "shell/LobbyController.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Game {

namespace {
// ComputeHeight sets the body to this width and adds the gap once for each active row, the last
// one included.
constexpr float WindowWidth = 800;
constexpr float RowGap = 10;

// Kept in the world's state, so the list lasts as long as that world and is shared by its settings
// windows. The separate loaded mark keeps an empty folder from being read again on every call.
struct FlagState {
	bool loaded = false;
	std::vector<std::pair<std::string, std::string>> flags;
};

bool Space(char c)
{
	// The character functions of the C library accept only values of unsigned char or EOF; a byte
	// of a UTF-8 letter can be negative as a plain char, hence the cast here and in Digit.
	return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool Digit(char c)
{
	return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The text without leading and trailing white space.
std::string_view Trimmed(const std::string &text)
{
	std::size_t begin = 0, end = text.size();
	while (begin < end && Space(text[begin]))
		++begin;
	// For text that is all white space begin has already reached end, so this loop does not run
	// and the result is empty.
	while (end > begin && Space(text[end - 1]))
		--end;
	// The view points into the caller's string, which must outlive it.
	return std::string_view(text).substr(begin, end - begin);
}

// Digits from i on; how many.
std::size_t Digits(std::string_view s, std::size_t &i)
{
	// The position is moved in place, so the caller goes on reading right after the digits; a
	// count of 0 means that none stood there.
	const std::size_t from = i;
	while (i < s.size() && Digit(s[i]))
		++i;
	return i - from;
}

void SetMixer(const char *parameter, bool on)
{
	// A switch knows two levels, full (1) and silent (0); the mixer takes decibels, so the lobby's
	// conversion is applied first.
	Engine::World::Current().GetAudio().Mixer().SetFloat(parameter, LobbyController::ConvertToDecibel(on ? 1.0f : 0.0f));
}

// A missing field reads as empty text, which both number readers refuse, so the matching value in
// the hub is left alone.
std::string FieldText(const Engine::Handle<Engine::InputField> &field)
{
	const Engine::InputField *f = field.Get();
	return f ? f->GetText() : std::string();
}

// Only writes the log: the refused text stays in the field while the hub keeps its earlier number.
void Refuse(const char *what, const std::string &text)
{
	Engine::World::Current().GetLog().Warning(std::string("Settings: \"") + text + "\" is not a usable " + what + "; the value stays");
}

// The finite number a tuning field holds, or nothing when it holds none (logged: the value stays).
std::optional<float> FiniteNumber(const Engine::Handle<Engine::InputField> &field, const char *what)
{
	const std::string text = FieldText(field);
	const auto value = SettingsWindow::ReadDecimal(text);
	// The test is made on the narrowed value, because the hub holds floats: 1e39 is finite as a
	// double but not as a float, and is refused.
	if (!value || !std::isfinite(static_cast<float>(*value))) {
		Refuse(what, text);
		return std::nullopt;
	}
	return static_cast<float>(*value);
}

// A switch of the window: the data hub's flag, the settings store's key it is written under at once,
// its image on the window and, for music and sound, the mixer parameter it sets.
struct Switch {
	// Pointers to members let one table row serve whichever hub and window exist at the time of
	// the click.
	bool DataController::*flag;
	const char *key;
	Engine::Handle<Engine::Image> SettingsWindow::*image;
	const char *mixer;
};
// The names index Switches, so their order must match the rows of the table; a new switch needs
// its place in both.
enum SwitchName { Music, Sound, DumbBots, Obstacles, OwnDamage, StartShield };
constexpr std::array<Switch, 6> Switches{{
	{&DataController::musicEnabled, "music", &SettingsWindow::musicButtonImage, SettingsWindow::MusicVolume},
	{&DataController::soundEnabled, "sound", &SettingsWindow::soundButtonImage, SettingsWindow::EffectsVolume},
	{&DataController::enableDumbBots, "enable_dumb_bots", &SettingsWindow::dumbBotsButtonImage, nullptr},
	{&DataController::enableObstacles, "enable_obst", &SettingsWindow::obstaclesButtonImage, nullptr},
	{&DataController::enableOwnDamage, "enable_own_dmg", &SettingsWindow::ownDamageButtonImage, nullptr},
	{&DataController::enableStartShield, "enable_start_shield", &SettingsWindow::startShieldButtonImage, nullptr},
}};

// Inverts a switch's flag, shows it, stores it and, for music and sound, sets the mixer.
void Flip(SettingsWindow &window, SwitchName name)
{
	const Switch &which = Switches[name];
	// A reference into the hub, so inverting it changes the setting itself before it is shown and
	// stored.
	bool &on = DataController::Instance().*which.flag;
	on = !on;
	window.ChangeButtonVisuals((window.*which.image).Get(), on);
	SaveManagerSafe::Add(which.key, on);
	// The four match switches have no mixer parameter and stop here.
	if (which.mixer)
		SetMixer(which.mixer, on);
}
}  // namespace

SettingsWindow *SettingsWindow::Instance()
{
	return LiveInstance<SettingsWindow>();
}

const std::vector<std::pair<std::string, std::string>> &SettingsWindow::CountryFlags()
{
	// The first call in a world loads the folder and later calls return the same list. Both halves
	// of a pair are the sprite's name: the first serves as the key, the second as the picture.
	FlagState &state = Engine::World::Current().GetState<FlagState>();
	if (!state.loaded) {
		state.loaded = true;
		for (const Engine::Sprite &sprite : Engine::World::Current().GetResources().LoadAllSprites(FlagFolder))
			state.flags.emplace_back(sprite.name, sprite.name);
	}
	return state.flags;
}

std::optional<double> SettingsWindow::ReadDecimal(const std::string &text)
{
	// The text is checked character by character before conversion because strtod alone would also
	// take "inf", "nan", hexadecimal numbers and trailing text. For example " -1.5e2 " is trimmed,
	// counts two mantissa digits and one exponent digit, and gives -150.
	const std::string_view s = Trimmed(text);
	std::size_t i = 0;
	if (i < s.size() && (s[i] == '+' || s[i] == '-'))
		++i;
	std::size_t mantissa = Digits(s, i);
	if (i < s.size() && s[i] == '.') {
		++i;
		mantissa += Digits(s, i);
	}
	// Digits on either side of the point are enough, so "5." and ".5" pass, while "." and "-" do
	// not.
	if (mantissa == 0)
		return std::nullopt;
	if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
		++i;
		if (i < s.size() && (s[i] == '+' || s[i] == '-'))
			++i;
		// An exponent mark must be followed by digits: "1e" and "1e+" are refused.
		if (Digits(s, i) == 0)
			return std::nullopt;
	}
	// Anything left over, such as the second point in "1.2.3" or the comma in "1,5", makes the
	// whole text invalid.
	if (i != s.size())
		return std::nullopt;
	// Only digits, a sign, a point and an exponent remain: the C library reads them the same everywhere.
	const std::string plain(s);
	return std::strtod(plain.c_str(), nullptr);
}

std::optional<long long> SettingsWindow::ReadInteger(const std::string &text)
{
	const std::string_view s = Trimmed(text);
	std::size_t i = 0;
	if (i < s.size() && (s[i] == '+' || s[i] == '-'))
		++i;
	if (Digits(s, i) == 0 || i != s.size())
		return std::nullopt;
	const std::string plain(s);
	// strtoll reports overflow only through errno and does not clear it on success, so an old
	// error must be wiped before the call.
	errno = 0;
	const long long value = std::strtoll(plain.c_str(), nullptr, 10);
	if (errno == ERANGE)
		return std::nullopt;
	return value;
}

std::string SettingsWindow::CleanName(const std::string &name, int limit)
{
	// Copies whole characters, so a cut never splits a UTF-8 sequence. Dropped control characters
	// do not count towards the limit: "A", a line break, "BC" with limit 2 gives "AB".
	std::string clean;
	std::size_t count = 0;
	for (std::size_t i = 0; i < name.size();) {
		std::size_t length = 1;
		const std::uint32_t c = Engine::Utf8::Decode(name, i, length);
		// Covers the ASCII controls, delete and the C1 range, and the Unicode line and paragraph
		// separators.
		const bool control = c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029;
		if (!control) {
			if (limit > 0 && count >= static_cast<std::size_t>(limit))
				break;
			clean.append(name, i, length);
			++count;
		}
		i += length;
	}
	return clean;
}

void SettingsWindow::Awake()
{
	Engine::World &world = GetWorld();
	// A second window removes itself and leaves registered false, so that its OnDestroy cannot
	// clear the first one's slot.
	if (SettingsWindow *other = Instance(); other && other != this) {
		world.Destroy(GetObject());
		return;
	}
	world.SetInstance<SettingsWindow>(this);
	registered = true;
}

void SettingsWindow::OnDestroy()
{
	// Clears the slot only if this window took it and still holds it.
	if (registered && Instance() == this)
		GetWorld().SetInstance<SettingsWindow>(nullptr);
}

// Fills the controls from the hub, then attaches the name listeners. The height comes last because
// it depends on which rows are active, the replay row among them.
void SettingsWindow::Start()
{
	Engine::World &world = GetWorld();
	DataController &data = DataController::Instance();
	if (Engine::RectTransform *place = flagPlace.Get(); place && flagButton)
		for (const auto &[name, sprite] : CountryFlags()) {
			Engine::Object &cell = world.Instantiate(*flagButton, &place->GetObject());
			if (FlagButton *button = cell.GetComponentInChildren<FlagButton>(true)) {
				button->flagKey = name;
				if (Engine::Image *image = button->flag.Get())
					image->sprite = sprite;
			}
		}
	ShowFlag();
	for (const Switch &which : Switches)
		ChangeButtonVisuals((this->*which.image).Get(), data.*which.flag);
	// Filling a field without notice keeps its change listeners from running as if the player had
	// typed.
	if (Engine::InputField *field = startSpeedInput.Get())
		field->SetTextWithoutNotify(Engine::NumberText::General(data.startSpeed));
	if (Engine::InputField *field = accelerationInput.Get())
		field->SetTextWithoutNotify(Engine::NumberText::General(data.acceleration));
	if (Engine::InputField *field = projectilesDeltaInput.Get())
		field->SetTextWithoutNotify(std::to_string(data.projectilesDelta));
	// Reads the three fields back through the same checks as typed input, so the hub holds exactly
	// the numbers shown.
	ChangeAcceleration();
	ChangeSpeed();
	ChangeProjectilesDelta();
	// The default name is only shown; the hub's name stays empty until the player edits it.
	const std::string name = data.playerName.empty() ? std::string(DefaultName) : data.playerName;
	if (Engine::Text *text = playerNameInput.Get())
		text->text = name;
	if (Engine::InputField *field = playerNameInputField.Get()) {
		field->SetTextWithoutNotify(name);
		// The game's font draws the game's own texts plus Latin, Cyrillic and kana in full; a name
		// shows in the field, on the runner's name plate and in the results, all in that font, so the
		// field takes only what it draws and the hint says why a character did not come.
		const Engine::Handle<SettingsWindow> self(this);
		field->onRefused.AddListener([self](const std::string &) {
			if (SettingsWindow *window = self.Get())
				window->ShowNameHint(true);
		});
		// The next accepted change takes the hint away again. Both listeners reach the window
		// through a handle, so a call after it is gone does nothing.
		field->onValueChanged.AddListener([self](const std::string &) {
			if (SettingsWindow *window = self.Get())
				window->ShowNameHint(false);
		});
	}
	if (Engine::Object *row = sendReplayRow.Get())
		row->SetActive(Engine::RecordingSender::Of(world).CanSend());
	ComputeHeight();
}

void SettingsWindow::ShowNameHint(bool shown)
{
	Engine::Object *hint = playerNameHint.Get();
	// Without a real change there is no need to measure the rows again.
	if (!hint || hint->ActiveSelf() == shown)
		return;
	hint->SetActive(shown);
	ComputeHeight();
}

// Shows the picture whose name equals the hub's flag key, or the default key when that is empty.
// With no match the picture stays as it is and the log says so.
void SettingsWindow::ShowFlag()
{
	const DataController &data = DataController::Instance();
	const std::string wanted = data.playerPreferedFlag.empty() ? std::string(DefaultFlag) : data.playerPreferedFlag;
	for (const auto &[name, sprite] : CountryFlags())
		if (name == wanted) {
			if (Engine::Image *image = chosenFlag.Get())
				image->sprite = sprite;
			return;
		}
	GetWorld().GetLog().Warning("No flag picture for " + wanted);
}

void SettingsWindow::ComputeHeight()
{
	Engine::RectTransform *body = windowRectTransform.Get();
	if (!body)
		return;
	// Destroyed and hidden rows take no space. Three active rows of 100 give 3 * (100 + 10) = 330.
	float sum = 0;
	for (Engine::Object *child : body->GetObject().Children())
		if (!child->IsDestroyed() && child->ActiveInHierarchy())
			sum += Engine::RectTransform::Of(*child).Height() + RowGap;
	body->sizeDelta = {WindowWidth, sum};
}

void SettingsWindow::ChangeButtonVisuals(Engine::Image *buttonImage, bool state)
{
	if (!buttonImage)
		return;
	buttonImage->sprite = state ? enabledSprite : disabledSprite;
	if (Engine::Text *caption = buttonImage->GetObject().GetComponentInChildren<Engine::Text>(true)) {
		caption->text = LocalizationSystem::Localize(state ? "on_txt" : "off_txt");
		// The knob sits at the right end when on and the left end when off: the word keeps to the
		// other side of the switch, clear of it.
		constexpr float WordShift = 36, WordWidth = 110;
		Engine::RectTransform &place = Engine::RectTransform::Of(caption->GetObject());
		place.sizeDelta.x = WordWidth;
		// On moves the word to -36 and off to +36.
		place.SetAnchoredX(state ? -WordShift : WordShift);
	}
}

void SettingsWindow::SwitchMusic()
{
	Flip(*this, Music);
}
void SettingsWindow::SwitchSound()
{
	Flip(*this, Sound);
}
void SettingsWindow::SwitchDumbBots()
{
	Flip(*this, DumbBots);
}
void SettingsWindow::SwitchObstacles()
{
	Flip(*this, Obstacles);
}
void SettingsWindow::SwitchOwnDamage()
{
	Flip(*this, OwnDamage);
}
void SettingsWindow::SwitchStartShield()
{
	Flip(*this, StartShield);
}

void SettingsWindow::StartChangePlayerName()
{
	if (Engine::InputField *field = playerNameInputField.Get())
		field->ActivateInputField();
}

void SettingsWindow::ChangePlayerName()
{
	Engine::InputField *field = playerNameInputField.Get();
	// Without an editable field the name comes from the plain text and has no length limit.
	const int limit = field ? field->characterLimit : 0;
	std::string typed = field ? field->GetText() : std::string();
	if (Engine::Text *text = playerNameInput.Get(); text && !field)
		typed = text->text;
	const std::string name = CleanName(typed, limit);
	// The field is rewritten only if cleaning changed something, so that it shows the name that is
	// really stored.
	if (field && name != field->GetText())
		field->SetTextWithoutNotify(name);
	if (Engine::Text *text = playerNameInput.Get())
		text->text = name;
	DataController::Instance().playerName = name;
	SaveManagerSafe::Add("player_name", name);
}

void SettingsWindow::ChangeSpeed()
{
	if (const std::optional<float> value = FiniteNumber(startSpeedInput, "turning rate"))
		DataController::Instance().startSpeed = *value;
}

void SettingsWindow::ChangeAcceleration()
{
	if (const std::optional<float> value = FiniteNumber(accelerationInput, "acceleration"))
		DataController::Instance().acceleration = *value;
}

void SettingsWindow::ChangeProjectilesDelta()
{
	const std::string text = FieldText(projectilesDeltaInput);
	const auto value = ReadInteger(text);
	// The range is checked on the wide number, before the cast to int, and both bounds are
	// allowed.
	if (!value || *value > DataController::MaxProjectilesDelta || *value < -DataController::MaxProjectilesDelta) {
		Refuse("number of extra projectiles", text);
		return;
	}
	DataController::Instance().projectilesDelta = static_cast<int>(*value);
}

// Writes the default texts into the fields and then runs the change methods, so the reset takes
// the same path into the hub as typing does.
void SettingsWindow::ToDefault()
{
	if (Engine::InputField *field = startSpeedInput.Get())
		field->SetTextWithoutNotify(Engine::NumberText::General(DefaultStartSpeed));
	if (Engine::InputField *field = accelerationInput.Get())
		field->SetTextWithoutNotify(Engine::NumberText::General(DefaultAcceleration));
	if (Engine::InputField *field = projectilesDeltaInput.Get())
		field->SetTextWithoutNotify("0");
	ChangeAcceleration();
	ChangeProjectilesDelta();
	ChangeSpeed();
	DataController &data = DataController::Instance();
	// The switch methods can only invert, so each is called only when the flag differs from its
	// default: bots and obstacles off, own damage on.
	if (data.enableDumbBots)
		SwitchDumbBots();
	if (data.enableObstacles)
		SwitchObstacles();
	if (!data.enableOwnDamage)
		SwitchOwnDamage();
}

// Pops a panel open: it is shrunk to nothing before it is activated, so it never flashes at full
// size, then grows to 1.2 and settles at 1.
void SettingsWindow::OpenPanel(Engine::Object *panel)
{
	if (!panel)
		return;
	Engine::World &world = GetWorld();
	Engine::Transform &t = panel->GetTransform();
	// The callback runs later, when the panel may be gone, so it goes through a handle.
	Engine::Handle<Engine::Object> target(panel);
	Engine::Sequence::Create(world)
		.Append(Engine::Tween::Scale(world, t, 0.0f, 0))
		.AppendCallback([target] {
			if (Engine::Object *p = target.Get())
				p->SetActive(true);
		})
		.Append(Engine::Tween::Scale(world, t, 1.2f, 0.2f))
		.Append(Engine::Tween::Scale(world, t, 1.0f, 0.2f))
		.SetTarget(t);
}

void SettingsWindow::OpenFlagPanel()
{
	OpenPanel(flagPanel.Get());
}

void SettingsWindow::OpenLanguagePanel()
{
	OpenPanel(languagePanel.Get());
}

// The picture changes at once, while the key goes to the hub, where ShowFlag looks it up by name
// when a settings window next starts.
void SettingsWindow::ChooseFlag(const std::string &flag, const std::string &flagKey)
{
	if (Engine::Image *image = chosenFlag.Get())
		image->sprite = flag;
	DataController::Instance().playerPreferedFlag = flagKey;
	if (Engine::Object *panel = flagPanel.Get())
		panel->SetActive(false);
}

void SettingsWindow::ChooseLanguage(int langIndex)
{
	if (langIndex >= static_cast<int>(LocalizationSystem::Languages.size()))
		return;
	// An index past the end was ignored above; a negative one becomes 0.
	GetLocalization::Choose(static_cast<LocalizationSystem::Language>(langIndex < 0 ? 0 : langIndex));
}

void SettingsWindow::OpenPrivacyPage()
{
	LinkOpener::Open(LinkOpener::Get().privacyLink);
}

void SettingsWindow::OpenSitePage()
{
	LinkOpener::Open(LinkOpener::Get().siteLink);
}

void SettingsWindow::SendReplay()
{
	// A failed send is only logged; the window shows nothing.
	if (!Engine::RecordingSender::Of(GetWorld()).Send())
		GetWorld().GetLog().Warning("The recording of the run could not be sent");
}

}  // namespace Game
