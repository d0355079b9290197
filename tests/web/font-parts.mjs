// Walks the screen tour (started, or on from where it stands) to a stop.
async function walkTo(page, waitState, stop) {
  await page.evaluate(() => Module._orbit_tour_start());
  for (;;) {
    const s = await waitState(page, (s) => s.tourDone || s.tourReady, `the tour's ${stop}`, 60);
    if (s.tourStop === stop) return s;
    if (s.tourDone) throw new Error(`the tour has no stop ${stop}`);
    await page.evaluate(() => Module._orbit_tour_next());
    await waitState(page, (t) => t.tourDone || t.tourStop !== s.tourStop, 'leaving the screen', 10);
  }
}

// The font's two parts: an English visit draws the lobby with the base alone and fetches the extra part
// afterwards; while the extra part is held back, the name field takes a Cyrillic name (which the part
// will draw) and the search waits for the part before the match, which shows the name; a player whose
// language is Russian, Japanese or Korean (chosen in the settings window, saved, the page loaded again)
// gets it before the lobby's first frame, which draws with it. Screenshots of the lobby and the search
// in those languages, of the settings window (the name, the languages) while the part is held back and
// of the search with the Cyrillic name are kept.
export default async function fontParts({ browser, address, devices, check, state, waitState, tapScreen, tapUntil, shot }) {
  const context = await browser.newContext({ ...devices['Pixel 7'] });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  // The game's own lines on the console, the last ones told with a failure.
  const lines = [];
  page.on('console', (m) => { if (m.type() !== 'log' && !m.text().includes('Missing audio clip')) lines.push(m.text().slice(0, 200)); });
  const told = (body) => async () => {
    try {
      await body();
    } catch (error) {
      throw new Error(`${error.message} (console: ${lines.slice(-4).join(' | ') || 'nothing'})`);
    }
  };
  // When the extra part was asked for and when the lobby's first frame came, on the page's clock.
  const timeline = () => page.evaluate(() => {
    const font = performance.getEntriesByType('resource').find((e) => e.name.endsWith('/game-font.data'));
    const lobby = performance.getEntriesByName('orbit-lobby-frame')[0];
    return { fontAsked: font ? font.startTime : null, lobby: lobby ? lobby.startTime : null };
  });
  const tourTo = (stop) => walkTo(page, waitState, stop);

  try {
    await heldBack({ browser, address, devices, check, state, waitState, tapScreen, tapUntil, shot });
    await check('an English lobby draws before the font\'s extra part is asked for, which then arrives', told(async () => {
      await page.goto(address);
      await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 10 && s.fontParts === 2, 'the lobby with the extra part in', 60);
      const t = await timeline();
      if (t.fontAsked === null || t.lobby === null || t.fontAsked < t.lobby)
        throw new Error(`the extra part was asked for at ${t.fontAsked} ms, the lobby drawn at ${t.lobby} ms`);
    }));
    for (const language of ['russian', 'japanese', 'korean']) {
      const control = `Language_lang_${language}`;
      await check(`a saved ${language} language has the extra part in the lobby's first frame`, told(async () => {
        let s = await tourTo('settings-languages');
        await tapUntil(page, (s) => (s.controls[control] || []), (s) => !s.controls[control], `the ${language} button`);
        // Out of the tour, back in the lobby of the new language; the choice is written out, then the page loads again.
        await page.waitForTimeout(1500);
        await page.reload();
        await page.waitForFunction(() => performance.getEntriesByName('orbit-lobby-frame').length > 0, null, { timeout: 60000, polling: 20 });
        s = await state(page);
        if (s.fontParts !== 2) throw new Error(`the lobby's first frame has ${s.fontParts} font part(s)`);
        const t = await timeline();
        if (t.fontAsked === null || t.fontAsked > t.lobby) throw new Error(`the extra part was asked for at ${t.fontAsked} ms, the lobby drawn at ${t.lobby} ms`);
        // A loaded machine draws the lobby's entrance slowly: its buttons take taps once it is over.
        await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 90 && s.playX !== undefined, 'the lobby', 90);
        await shot(page, `font-lobby-${language}`);
        await tapUntil(page, (s) => [s.playX, s.playY], (s) => s.loading, 'the search screen', 30);
        await page.waitForTimeout(1200);
        await shot(page, `font-search-${language}`);
        await waitState(page, (s) => s.scene === 'Game' && !s.loading, 'the match', 60);
        await page.reload();
        await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 10, 'the lobby again', 60);
      }));
    }
    await check('back in English', async () => {
      await tourTo('settings-languages');
      await tapUntil(page, (s) => (s.controls.Language_lang_english || []), (s) => !s.controls.Language_lang_english, 'the English button');
      if (errors.length) throw new Error('page errors: ' + errors.join(' | '));
    });
  } finally {
    await context.close();
  }
}

// An English visit with the font's extra part held back: the name field takes a Cyrillic name meanwhile,
// and the search waits for the part (the match shows the name) even once the rest of the download is in.
async function heldBack({ browser, address, devices, check, state, waitState, tapScreen, tapUntil, shot }) {
  const context = await browser.newContext({ ...devices['Pixel 7'] });
  let release;
  const held = new Promise((done) => { release = done; });
  await context.route('**/game-font.data', async (route) => { await held; await route.continue().catch(() => {}); });
  const page = await context.newPage();
  const name = 'Дмитрий';
  try {
    await check('while the font\'s extra part is on its way, the name field takes a Cyrillic name', async () => {
      await page.goto(address);
      await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 10, 'the lobby', 60);
      await walkTo(page, waitState, 'settings');
      let s = await waitState(page, (s) => s.nameField, 'the name field', 10);
      await tapScreen(page, s.nameField[0] + s.nameField[2] / 2, s.nameField[1] + s.nameField[3] / 2);
      s = await waitState(page, (s) => s.nameFocused, 'the name field\'s focus', 5);
      for (let n = Array.from(s.nameText).length; n > 0; --n) await page.keyboard.press('Backspace');
      await page.keyboard.insertText(name);
      s = await waitState(page, (s) => s.nameText === name || s.nameHint, `the typed "${name}"`, 5);
      if (s.nameText !== name || s.nameHint) throw new Error(`the field holds "${s.nameText}"${s.nameHint ? ' and refuses a character' : ''}`);
      await page.keyboard.press('Enter');
      s = await waitState(page, (s) => !s.nameFocused && s.playerName === name, 'the stored name', 5);
      if (s.fontParts !== 1) throw new Error(`the extra part came in despite being held back (${s.fontParts} parts)`);
      await shot(page, 'font-held-name');
      // The language names draw with the base alone.
      await walkTo(page, waitState, 'settings-languages');
      await shot(page, 'font-held-languages');
    });
    await check('the search waits for the font\'s extra part, then the match shows the name with it', async () => {
      await page.reload();
      await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 90 && s.playX !== undefined, 'the lobby', 90);
      await tapUntil(page, (s) => [s.playX, s.playY], (s) => s.loading, 'the search screen', 30);
      await page.waitForFunction(() => performance.getEntriesByType('resource').some((e) => e.name.endsWith('/game-later.data') && e.responseEnd > 0),
        null, { timeout: 60000, polling: 100 });
      await page.waitForTimeout(2000);
      const waiting = await state(page);
      if (waiting.scene !== 'Lobby' || !waiting.loading || waiting.assetsReady || waiting.fontParts !== 1)
        throw new Error(`2 s after the rest arrived, without the extra part: scene ${waiting.scene}, loading ${waiting.loading}, assets ready ${waiting.assetsReady}`);
      release();
      await waitState(page, (s) => s.fontParts === 2, 'the extra part', 20);
      await page.waitForTimeout(600);
      await shot(page, 'font-search-cyrillic-name');
      const s = await waitState(page, (s) => s.scene === 'Game' && !s.loading, 'the match once the extra part is in', 30);
      if (!s.assetsReady || s.fontParts !== 2) throw new Error(`the match started with assets ready ${s.assetsReady}, ${s.fontParts} font part(s)`);
    });
  } finally {
    release();
    await context.close();
  }
}
