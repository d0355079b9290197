// The name field on a phone: tapping it in the settings window focuses the page's own input, which lies
// over the field (so the phone opens its keyboard there) and neither scrolls nor zooms the page; text
// typed into it and a Japanese composition (the Chrome DevTools Protocol's Input.insertText and
// Input.imeSetComposition, as a keyboard and its input method send them) reach the field, a kanji the
// game font lacks is refused with the hint, and Enter stores the name, read back through the test hook.
// Screenshots of the window with the composition, the Japanese name and a long Russian name are kept.
export default async function nameField({ browser, address, check, state, waitState, tapScreen, shot }) {
  const context = await browser.newContext({ viewport: { width: 375, height: 667 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  // The field's centre in screen pixels, and its rectangle in CSS pixels of the page.
  const centre = (s) => [s.nameField[0] + s.nameField[2] / 2, s.nameField[1] + s.nameField[3] / 2];
  const fieldOnPage = (s) => page.evaluate(([x, y, w, h]) => {
    const r = document.getElementById('game').getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return { left: r.left + x / ratio, top: r.top + r.height - (y + h) / ratio, width: w / ratio, height: h / ratio };
  }, s.nameField);
  const entry = () => page.evaluate(() => {
    const e = document.activeElement;
    if (!e || e.id !== 'text-entry') return null;
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, fontSize: parseFloat(getComputedStyle(e).fontSize),
      inputmode: e.getAttribute('inputmode'), autocomplete: e.getAttribute('autocomplete'), enterkeyhint: e.getAttribute('enterkeyhint'),
      scrollY: window.scrollY, scale: window.visualViewport ? window.visualViewport.scale : 1 };
  });

  try {
    await check('the name field opens the page\'s input over it and takes typed and composed text', async () => {
      await page.goto(address);
      await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 10, 'the lobby', 60);
      await page.evaluate(() => Module._orbit_tour_start());
      for (;;) {
        const s = await waitState(page, (s) => s.tourDone || s.tourReady, 'the settings window', 60);
        if (s.tourStop === 'settings' || s.tourDone) break;
        await page.evaluate(() => Module._orbit_tour_next());
        await waitState(page, (t) => t.tourDone || t.tourStop !== s.tourStop, 'leaving the screen', 10);
      }
      let s = await waitState(page, (s) => s.nameField, 'the name field', 10);
      await tapScreen(page, ...centre(s));
      s = await waitState(page, (s) => s.nameFocused, 'the name field\'s focus', 5);
      const input = await entry();
      if (!input) throw new Error('the page\'s input does not have the focus');
      const field = await fieldOnPage(s);
      const off = Math.max(...['left', 'top', 'width', 'height'].map((k) => Math.abs(input[k] - field[k])));
      if (off > 2) throw new Error(`the input lies at ${JSON.stringify(input)}, the field at ${JSON.stringify(field)}`);
      if (input.fontSize < 16) throw new Error(`the input's text is ${input.fontSize} px: a phone zooms in`);
      if (input.inputmode !== 'text' || input.autocomplete !== 'off' || input.enterkeyhint !== 'done')
        throw new Error(`the input is ${JSON.stringify(input)}`);
      if (input.scrollY !== 0 || input.scale !== 1) throw new Error(`the page scrolled or zoomed: ${JSON.stringify(input)}`);

      for (let n = Array.from(s.nameText).length; n > 0; --n) await page.keyboard.press('Backspace');
      await cdp.send('Input.insertText', { text: 'Aiko' });
      await waitState(page, (s) => s.nameText === 'Aiko', 'the typed "Aiko"', 5);
      await cdp.send('Input.imeSetComposition', { text: 'さくら', selectionStart: 3, selectionEnd: 3 });
      s = await waitState(page, (s) => s.nameShown === 'Aikoさくら', 'the composition shown', 5);
      if (s.nameText !== 'Aiko') throw new Error(`the composition was taken as text: "${s.nameText}"`);
      await shot(page, 'name-composing');
      await cdp.send('Input.insertText', { text: 'さくら' });
      await waitState(page, (s) => s.nameText === 'Aikoさくら', 'the committed composition', 5);
      // A kanji the game font does not draw is refused, and the hint says so.
      await cdp.send('Input.imeSetComposition', { text: '龘', selectionStart: 1, selectionEnd: 1 });
      await cdp.send('Input.insertText', { text: '龘' });
      s = await waitState(page, (s) => s.nameHint, 'the refusal\'s hint', 5);
      if (s.nameText !== 'Aikoさくら') throw new Error(`the field took "${s.nameText}"`);
      await shot(page, 'name-refused');
      // The page's input holds what the field holds again: one erase takes one of the field's characters.
      await page.keyboard.press('Backspace');
      await waitState(page, (s) => s.nameText === 'Aikoさく', 'one character erased', 5);
      await cdp.send('Input.insertText', { text: 'ら' });
      await page.keyboard.press('Enter');
      s = await waitState(page, (s) => !s.nameFocused && s.playerName === 'Aikoさくら', 'the stored name', 5);
      if (await entry()) throw new Error('the page\'s input keeps the focus after Enter');
      await shot(page, 'name-japanese');
    });

    await check('a long Russian name shrinks and scrolls in its field', async () => {
      let s = await state(page);
      await tapScreen(page, ...centre(s));
      await waitState(page, (s) => s.nameFocused, 'the name field\'s focus', 5);
      for (let n = Array.from(s.nameText).length; n > 0; --n) await page.keyboard.press('Backspace');
      await cdp.send('Input.insertText', { text: 'Константин Константинопольский' });
      s = await waitState(page, (s) => s.nameText === 'Константин Конст', 'the name cut to its limit', 5);
      await shot(page, 'name-russian-editing');
      await page.keyboard.press('Enter');
      await waitState(page, (s) => s.playerName === 'Константин Конст', 'the stored Russian name', 5);
      await page.waitForTimeout(300);
      await shot(page, 'name-russian');
      if (errors.length) throw new Error('page errors: ' + errors.join(' | '));
    });
  } finally {
    await context.close();
  }
}
