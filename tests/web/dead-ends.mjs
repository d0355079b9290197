// Checks of the dead ends a person met, each in a fresh browser profile: an endless match played to its
// end window and back to the lobby with the mode kept, twice; the rewarded video's stand-in with its
// countdown and close control; the links to the game's own pages, opened in a new tab without an
// opener; and what a browser without WebGL says. The main script calls it with its helpers.
import { devices } from 'playwright-core';

export default async function deadEnds({ browser, address, check, state, waitState, tapScreen, tapUntil, shot }) {
  const context = await browser.newContext({ ...devices['Pixel 7'] });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  // Where a named control is, for tapUntil ([] while it is not shown).
  const at = (name) => (s) => (s.controls && s.controls[name]) || [];

  try {
    await check('an endless match ends on its time, twice, and the lobby keeps the mode', async () => {
      await page.goto(address);
      await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 10 && s.playX !== undefined, 'the lobby');
      await tapUntil(page, at('ModeNext'), (s) => s.mode === 1, 'the endless mode');
      for (let run = 1; run <= 2; ++run) {
        await tapUntil(page, (s) => [s.playX, s.playY], (s) => s.loading, `the search screen (run ${run})`);
        const s = await waitState(page, (s) => s.scene === 'Game' && !s.loading && s.endlessOver !== undefined, `endless run ${run}`, 45);
        if (s.loadScreen) throw new Error(`the search screen stays over endless run ${run}`);
        // Nobody taps: the traps get the runner.
        await page.evaluate(() => Module._orbit_fast_forward(8));
        await waitState(page, (s) => s.endlessEnd, `the end window of run ${run}`, 120);
        await page.evaluate(() => Module._orbit_fast_forward(1));
        if (run === 1) await shot(page, '7-endless-end');
        await tapUntil(page, at('ContinueButton'), (s) => s.scene === 'Lobby' && !s.loading && s.playX !== undefined, `the lobby after run ${run}`, 20);
        const back = await state(page);
        if (back.mode !== 1) throw new Error(`the lobby came back in mode ${back.mode}`);
        if (back.loadScreen) throw new Error('a load screen stays over the lobby');
        if (back.totalScore !== 0) throw new Error(`an endless run banked ${back.totalScore} points`);
      }
    });

    await check('the rewarded video shows its stand-in and pays once it is watched and closed', async () => {
      await tapUntil(page, at('CollectionButton'), (s) => s.controls.VideoButton, 'the skin collection');
      const before = await state(page);
      await tapUntil(page, at('VideoButton'), (s) => s.video, 'the video stand-in');
      await page.waitForTimeout(500);
      await shot(page, '8-video');
      if ((await state(page)).coins !== before.coins) throw new Error('the video paid before it was watched');
      const shown = await waitState(page, (s) => s.videoClose, 'the video close control', 20);
      if (shown.coins !== before.coins) throw new Error('the video paid before it was closed');
      await tapUntil(page, (s) => s.videoClose || [], (s) => !s.video, 'the video closing');
      const after = await waitState(page, (s) => s.coins !== before.coins, 'the video reward', 45);
      if (after.coins !== before.coins + 200) throw new Error(`the video paid ${after.coins - before.coins} coins`);
      await tapUntil(page, at('CloseButton'), (s) => !s.controls.VideoButton, 'the skin collection closing');
    });

    await check('the privacy and site links open the game\'s pages in a new tab without an opener', async () => {
      await tapUntil(page, at('SettingsButton'), (s) => s.controls.Button_link_privacy, 'the settings window');
      await page.waitForTimeout(700);
      for (const [control, file, says] of [['Button_link_privacy', 'privacy.html', 'Nothing leaves it'], ['Button_link_site', 'about.html', 'last runner standing wins']]) {
        const opening = context.waitForEvent('page', { timeout: 10000 });
        const [x, y] = (await state(page)).controls[control];
        await tapScreen(page, x, y);
        const tab = await opening;
        await tab.waitForLoadState();
        if (!new URL(tab.url()).pathname.endsWith('/' + file)) throw new Error(`${control} opened ${tab.url()}`);
        if (await tab.evaluate(() => window.opener !== null)) throw new Error(`${file} can reach the game's tab`);
        const text = await tab.textContent('section.shown');
        if (!text || !text.includes(says)) throw new Error(`${file} shows no "${says}"`);
        await shot(tab, `9-${file.replace('.html', '')}`);
        await tab.close();
      }
    });
    await check('no console errors on the way', async () => {
      if (errors.length) throw new Error(errors.join(' | '));
    });
  } finally {
    await context.close();
  }

  await check('a browser without WebGL says what is missing and what to try', async () => {
    const bare = await browser.newContext({ ...devices['Pixel 7'] });
    try {
      await bare.addInitScript(() => {
        const original = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (type, ...rest) { return /webgl/i.test(type) ? null : original.call(this, type, ...rest); };
      });
      const lone = await bare.newPage();
      await lone.goto(address);
      await lone.waitForSelector('#notice:not([hidden])', { timeout: 30000 });
      const text = await lone.textContent('#notice');
      if (!/WebGL/.test(text) || !/hardware acceleration/.test(text) || !/another browser/.test(text)) throw new Error(`the notice reads "${text}"`);
      await shot(lone, '10-no-webgl');
    } finally {
      await bare.close();
    }
  });
}
